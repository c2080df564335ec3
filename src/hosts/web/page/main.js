// Loads the game and joins it to the page. `game` is the compiled program; see exports.cpp.
import createGame from './tamboro.js';
import { downloadJson, loadFonts } from './downloads.js';
import { FrameLoop } from './frame_loop.js';
import { Keyboard } from './keyboard.js';
import { Motion } from './motion.js';
import { fail, sayCannotSave, showStage, showSuperseded } from './notices.js';
import { Painter } from './painter.js';
import { Pictures } from './pictures.js';
import { listenToPointers } from './pointers.js';
import { listenToShortcuts } from './shortcuts.js';
import { Speaker } from './speaker.js';
import { Storage } from './storage.js';
import { Surface } from './surface.js';

async function start() {
  const surface = new Surface(document.getElementById('stage'), document.getElementById('safe-area'));
  const keyboard = new Keyboard(document.getElementById('typing'), surface);
  const pictures = new Pictures(fail);
  const speaker = new Speaker();

  const [game, resources] = await Promise.all([
    createGame({
      keyboard,
      pictures,
      speaker,
      painter: new Painter(surface.canvas, pictures),
      storage: new Storage({ onRefused: sayCannotSave, onSuperseded: showSuperseded }),
      readResource: (path) => resources[path] ?? null,
      fail,
      showStage() {
        showStage();
        speaker.load();
      },
    }),
    downloadJson('texts.json'),
    pictures.loadTitle(),
    loadFonts(),
  ]);
  // Only now, so that they come down while the game starts up, and do not delay it.
  pictures.loadRest().catch(fail);

  const [seed] = crypto.getRandomValues(new Uint32Array(1));
  if (!game._start(document.documentElement.lang === 'en', seed)) return;

  const motion = new Motion(game, fit);
  function fit() {
    game._fit(surface.canvas.width, surface.canvas.height, !motion.isLive);
  }
  surface.watch(fit);

  const loop = new FrameLoop(game);
  keyboard.connect(game);
  listenToShortcuts(game, keyboard);
  listenToPointers(game, { surface, keyboard, loop, onMouse: () => motion.giveUp() });
}

start().catch(fail);
