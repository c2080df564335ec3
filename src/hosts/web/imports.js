// The functions of page.h, as an Emscripten library. Its optimiser understands only old syntax,
// so nothing happens here but the passing of texts.
mergeInto(LibraryManager.library, {
  $offeredText: null,
  $offerText__deps: ['$offeredText'],
  $offerText: function (text) {
    offeredText = text;
    return text === null ? -1 : lengthBytesUTF8(text);
  },
  page_take_text__deps: ['$offeredText'],
  page_take_text: function (into) { stringToUTF8(offeredText, into, Infinity); },

  page_read_resource__deps: ['$offerText'],
  page_read_resource: function (path) { return offerText(Module.readResource(UTF8ToString(path))); },
  page_read_stored__deps: ['$offerText'],
  page_read_stored: function (name) { return offerText(Module.storage.read(UTF8ToString(name))); },
  page_write_stored: function (name, text) { return Module.storage.write(UTF8ToString(name), UTF8ToString(text)); },
  page_append_stored: function (name, text) { return Module.storage.append(UTF8ToString(name), UTF8ToString(text)); },
  page_rename_stored: function (name, to) { return Module.storage.rename(UTF8ToString(name), UTF8ToString(to)); },
  page_stored_size: function (name) { return Module.storage.sizeOf(UTF8ToString(name)); },

  page_play_clip: function (clip) { Module.speaker.playClip(UTF8ToString(clip)); },
  page_set_music: function (playing) { Module.speaker.setMusic(Boolean(playing)); },

  page_open_keyboard: function (x, y, width, height, text) { Module.keyboard.open(x, y, width, height, UTF8ToString(text)); },
  page_correct_keyboard: function (text) { Module.keyboard.correct(UTF8ToString(text)); },
  page_close_keyboard: function () { Module.keyboard.close(); },

  page_log: function (level, line) { console[['debug', 'warn', 'error'][level]](UTF8ToString(line)); },
  page_fail: function (reason) { Module.fail(UTF8ToString(reason)); },
  page_show_stage: function () { Module.showStage(); },

  page_prepare_picture: function (file) { return Module.pictures.prepare(UTF8ToString(file)); },
  page_text_width: function (line) { return Module.painter.textWidth(UTF8ToString(line)); },

  page_begin_frame: function (background) { Module.painter.beginFrame(background); },
  page_end_frame: function () { Module.painter.endFrame(); },
  page_set_paint: function (a, b, c, d, tx, ty, alpha) { Module.painter.setPaint(a, b, c, d, tx, ty, alpha); },
  page_draw_picture: function (file, width, height, detail, greyed) { Module.painter.drawPicture(UTF8ToString(file), width, height, detail, greyed); },
  page_trace_box: function (x, y, width, height, radius) { Module.painter.traceBox(x, y, width, height, radius); },
  page_trace_ellipse: function (x, y, width, height) { Module.painter.traceEllipse(x, y, width, height); },
  page_fill: function (color) { Module.painter.fill(color); },
  page_stroke: function (color, width) { Module.painter.stroke(color, width); },
  page_draw_text: function (line, x, y, size, color) { Module.painter.drawText(UTF8ToString(line), x, y, size, color); },
  page_push_clip: function () { Module.painter.pushClip(); },
  page_pop_clip: function () { Module.painter.popClip(); },
});
