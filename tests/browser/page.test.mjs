import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { siteFolder } from '../../tools/web/site_server.mjs';
import { seamAllowance, seamSharpness } from '../sound/seam.mjs';
import { openLevel, record, replay, walkthrough } from './recording.mjs';
import { Site, Tab, devices, until } from './visit.mjs';

let site;
before(async () => { site = await Site.open(); });
after(() => site.close());

async function newTab(t, options) {
  const tab = await site.newTab(options);
  t.after(() => tab.context.close());
  return tab;
}

const winFirstLevel = (tab) => replay(tab, record({ script: `${openLevel(1)}${walkthrough(1)} \n wait 2` }).deeds);
const shownText = (tab) => tab.page.locator('body').innerText();

test('the site is at most 1.6 MB gzipped, and the music at most 400 KB of it', (t) => {
  const sizes = fs.readdirSync(siteFolder)
    .map((name) => [name, gzipSync(fs.readFileSync(path.join(siteFolder, name))).length]);
  const sum = (files) => files.reduce((bytes, [, size]) => bytes + size, 0);
  const music = sum(sizes.filter(([name]) => name.startsWith('music.')));
  const rest = sum(sizes.filter(([name]) => !name.startsWith('music.')));
  t.diagnostic(`music ${music} bytes, the rest ${rest}`);
  assert.ok(music <= 400_000);
  assert.ok(rest <= 1_190_000);
  assert.ok(music + rest <= 1_600_000);
});

// The first frame of the site's MP3 tells a browser how much padding to cut away; not every browser
// heeds it, and without it none does.
function withoutPaddingNote(mp3) {
  assert.equal(mp3[1] & 0x1e, 0x12, 'an MPEG-2 layer III file');
  const kilobits = [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160][mp3[2] >> 4];
  const rate = [22050, 24000, 16000][(mp3[2] >> 2) & 3];
  const frame = Math.floor((72000 * kilobits) / rate) + ((mp3[2] >> 1) & 1);
  assert.match(mp3.subarray(0, frame).toString('latin1'), /Xing|Info/);
  return mp3.subarray(frame);
}

const shippedMusic = () => fs.readFileSync(path.join(siteFolder, 'music.mp3'));
for (const [padding, music] of [['cut away', shippedMusic], ['kept', () => withoutPaddingNote(shippedMusic())]]) {
  test(`the music loops without a seam as the browser decodes and plays it, its padding ${padding}`, async (t) => {
    const tab = await newTab(t);
    await tab.page.route('**/music.mp3', (route) => route.fulfill({ body: music(), contentType: 'audio/mpeg' }));
    await tab.page.addInitScript(() => {
      const original = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...times) {
        if (this.loop) window.music = this;
        original.apply(this, times);
      };
    });
    await tab.load();
    await tab.page.touchscreen.tap(5, 300);
    await until('the music plays', () => tab.page.evaluate(() => Boolean(window.music)));

    // The page's own buffer and loop points, played once more across the seam.
    const { end, start, turn, extra } = await tab.page.evaluate(async () => {
      const { buffer, loopStart, loopEnd } = window.music;
      const rate = buffer.sampleRate;
      const around = new OfflineAudioContext(1, 1000, rate);
      const source = Object.assign(around.createBufferSource(), { buffer, loop: true, loopStart, loopEnd });
      source.connect(around.destination);
      source.start(0, loopEnd - 500 / rate);
      const played = Array.from((await around.startRendering()).getChannelData(0));
      // What the file holds beyond the loop and the stretches of it on either side.
      const extra = buffer.length - Math.round((loopEnd + loopStart) * rate);
      return { end: played.slice(0, 500), start: played.slice(500), turn: loopEnd - loopStart, extra };
    });
    assert.equal(turn, 60);
    assert.equal(extra > 0, padding === 'kept', `${extra} samples of padding`);
    const sharpness = seamSharpness(end, start);
    t.diagnostic(`seam ${sharpness.toFixed(3)}, ${extra} samples of padding`);
    assert.ok(sharpness <= seamAllowance, `seam ${sharpness}`);
  });
}

test('the server gives nothing from outside the site', async () => {
  for (const name of ['..%2Fplaytest', '../../playtest', '%2e%2e/wasm/build.ninja']) {
    assert.equal((await fetch(site.url + name)).status, 404);
  }
});

test('the title page is sharp, follows the language, and is not redrawn once still', async (t) => {
  const titlePage = async (locale, query) => {
    const tab = await newTab(t, { locale, isStepped: true, device: { ...devices.smallPhone, deviceScaleFactor: 2 } });
    await tab.load(query);
    await tab.run(10);
    const picture = await tab.page.evaluate(() => {
      const canvas = document.getElementById('stage');
      canvas.getContext('2d').fillRect = () => { window.wasRedrawn = true; };
      return { size: [canvas.width, canvas.height], data: canvas.toDataURL() };
    });
    await tab.run(2);
    assert.equal(await tab.page.evaluate(() => window.wasRedrawn), undefined);
    assert.deepEqual(picture.size, [750, 1334]);
    assert.deepEqual(tab.problems, []);
    return picture.data;
  };
  const chinese = await titlePage('zh-CN', '');
  assert.ok(chinese === await titlePage('en-US', '?lang=zh'));
  assert.ok(chinese !== await titlePage('zh-CN', '?lang=en'));
});

test('painting only what changed leaves the same picture as painting it all', async (t) => {
  const tab = await newTab(t, { isStepped: true });
  await tab.load();
  await replay(tab, record({ script: `${openLevel(1)} down 0 n371 \n move 0 200,300 1 \n move 0 420,900 1` }).deeds);
  const strayPixels = await tab.page.evaluate(() => {
    const pixels = () => document.getElementById('stage').getContext('2d').getImageData(0, 0, 375, 667).data;
    const patched = pixels();
    dispatchEvent(new Event('resize'));
    window.steppedTime.refresh();
    return pixels().filter((value, at) => Math.abs(value - patched[at]) > 16).length;
  });
  assert.equal(strayPixels, 0);
});

test('music starts at the first tap, and stops while the page is hidden', async (t) => {
  const tab = await newTab(t);
  await tab.page.addInitScript(() => {
    window.loops = 0;
    for (const [method, change] of [['start', 1], ['stop', -1]]) {
      const original = AudioBufferSourceNode.prototype[method];
      AudioBufferSourceNode.prototype[method] = function (...times) {
        if (this.loop) window.loops += change;
        original.apply(this, times);
      };
    }
  });
  const untilLoops = (count) => until(`${count} loops play`, async () => count === await tab.page.evaluate(() => window.loops));
  const setHidden = (hidden) => tab.page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  await tab.load();
  await tab.page.touchscreen.tap(5, 300);
  await untilLoops(1);
  await setHidden(true);
  await untilLoops(0);
  await setHidden(false);
  await untilLoops(1);
  assert.deepEqual(tab.problems, []);
});

for (const file of ['painter.js', 'tamboro.wasm', 'texts.json', 'level_pictures.json']) {
  test(`a start without ${file} says so`, async (t) => {
    const tab = await newTab(t);
    await tab.page.route(`**/${file}`, (route) => route.fulfill({ status: 404 }));
    await tab.page.goto(site.url);
    await tab.untilState('failed');
    assert.match(await shownText(tab), /could not run/);
  });
}

const brokenStorage = {
  refused: () => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('', 'SecurityError'); } }),
  full: () => { Storage.prototype.setItem = () => { throw new DOMException('', 'QuotaExceededError'); }; },
};
for (const [how, breakStorage] of Object.entries(brokenStorage)) {
  test(`where storage is ${how}, the game says so and plays on`, async (t) => {
    const tab = await newTab(t, { isStepped: true });
    await tab.page.addInitScript(breakStorage);
    await tab.load();
    await until('the notice shows', async () => /will not let the game save/.test(await shownText(tab)), 7);
    await winFirstLevel(tab);
    await tab.untilState('playing');
    assert.equal(tab.problems.filter((line) => line.includes('cannot be saved')).length, 1);
  });
}

test('a tab that another has overtaken says so, and saves nothing over it', async (t) => {
  const stale = await newTab(t, { isStepped: true });
  // As if the browser had frozen it: it hears nothing until it next saves.
  await stale.page.addInitScript(() => addEventListener('storage', (event) => event.stopImmediatePropagation()));
  await stale.load();
  await stale.run(1);
  const onlooker = await Tab.open(stale.context, site.url, { isStepped: true, hasSensor: false });
  await onlooker.load();
  const player = await Tab.open(stale.context, site.url, { isStepped: true });
  await player.load();
  await winFirstLevel(player);
  await onlooker.untilState('superseded');

  await stale.page.bringToFront();
  await replay(stale, record({ script: `wait 1 \n tap n131.n123 \n wait 0.5 \n tap n132.n137.n139 \n service accept \n wait 2` }).deeds);
  await stale.untilState('superseded');
  assert.match(await shownText(stale), /another tab/);
  assert.deepEqual((await player.saved()).passed, [1]);
});
