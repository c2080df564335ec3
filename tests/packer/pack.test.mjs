import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { Resvg } from '@resvg/resvg-js';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tamboro-packer-'));
const packer = new URL('../../tools/packer/pack.mjs', import.meta.url).pathname;
after(() => fs.rmSync(folder, { recursive: true }));

function pack(thing) {
  fs.mkdirSync(`${folder}/assets/Pack`, { recursive: true });
  fs.writeFileSync(`${folder}/assets/Pack/manifest.json`, '{"name": "Pack", "id": "pack0000"}');
  fs.writeFileSync(`${folder}/assets/Pack/broken.svg`, '<svg viewBox="0 0 9 9"><g></svg>');
  fs.writeFileSync(`${folder}/assets/Pack/screen.json`, JSON.stringify({ components: { Thing: thing } }));
  const options = ['assets', 'out', 'code', 'cache'].flatMap((name) => [`--${name}`, `${folder}/${name}`]);
  return spawnSync(process.execPath, [packer, ...options], { encoding: 'utf8' });
}

const withChild = (child) => ({ children: [{ name: 'n1', ...child }] });

test('a mistake stops the packer with the file and the reason', () => {
  for (const [thing, reason] of [
    [withChild({ image: 'gone.svg' }), 'the picture "gone.svg" is missing'],
    [withChild({ image: 'broken.svg' }), 'broken.svg'],
    [withChild({ image: 'stock:no-such-thing' }), 'no stock picture'],
    [withChild({ text: { en: 'Only English' } }), 'lacks its "zh" form'],
    [withChild({ text: 'ᚠ' }), 'no glyph for "ᚠ"'],
    [withChild({ graph: 'ink', colour: 'sun' }), 'unknown key "colour"'],
    [{ clipTo: [0, 0, 100] }, 'is no [x, y, width, height]'],
    [withChild({ is: 'Other' }), 'no component "Other"'],
    [{ transitions: { t0: [{ on: 'n9', to: { x: 1 } }] } }, 'no child "n9"'],
    [{ ...withChild({ graph: 'ink' }), drawingOrder: [] }, 'the drawing order leaves out n1'],
    [{ ...withChild({ graph: 'ink' }), drawingOrder: ['n1', 'n1'] }, 'names each child once'],
  ]) {
    const { status, stderr } = pack(thing);
    assert.equal(status, 1, reason);
    assert.ok(stderr.includes('screen.json') && stderr.includes(reason), stderr);
  }
});

test('a joiner needs no glyph', () => {
  const { status, stderr } = pack(withChild({ text: { en: 'A\u2060B', zh: '修\u2060改' } }));
  assert.equal(status, 0, stderr);
});

test('moving a child leaves its class untouched, and renaming it does not', () => {
  const header = `${folder}/code/design/Thing.h`;
  assert.equal(pack(withChild({ graph: 'ink' })).status, 0);
  const written = fs.statSync(header).mtimeMs;
  pack(withChild({ graph: 'ink', at: [5, 5] }));
  assert.equal(fs.statSync(header).mtimeMs, written);
  pack(withChild({ graph: 'ink', name: 'n2' }));
  assert.match(fs.readFileSync(header, 'utf8'), /ui::Graph\* m_n2/);
});

test('a packed picture is slimmer and looks the same', () => {
  // Crossing see-through stripes, a magnified curve with long numbers, and a turned ellipse.
  const curve = 'M6.28318 3.14159C6.28318 4.87654 4.87654 6.28318 3.14159 6.28318C1.40663 6.28318 0 4.87654 ' +
    '0 3.14159C0 1.40663 1.40663 0 3.14159 0C4.87654 0 6.28318 1.40663 6.28318 3.14159Z';
  const picture = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
    <path d="M50 0v200M150 0v200" stroke="#ff0000" stroke-width="40" opacity=".5"/>
    <path d="M0 50h200M0 150h200" stroke="#ff0000" stroke-width="40" opacity=".5"/>
    <g transform="matrix(10.1234 0 0 10.1234 11.1111 11.1111)"><path d="${curve}" fill="#3366cc"/></g>
    <path transform="translate(100 160) rotate(-16)" d="M0-38c18 0 29 28 29 44a29 27 0 0 1-58 0c0-16 11-44 29-44z"/>
  </svg>`;
  fs.writeFileSync(`${folder}/assets/Pack/shapes.svg`, picture);
  assert.equal(pack(withChild({ image: 'shapes.svg' })).status, 0);
  const [packed] = fs.readdirSync(`${folder}/out/pictures`);
  const slim = fs.readFileSync(`${folder}/out/pictures/${packed}`, 'utf8');

  // Tenfold, and half as large again: more than any part of a picture in the game is magnified.
  const pixels = (svg) => new Resvg(svg, { fitTo: { mode: 'zoom', value: 1.5 } }).render().pixels;
  const [before, after] = [pixels(picture), pixels(slim)];
  const change = before.reduce((most, value, at) => Math.max(most, Math.abs(value - after[at])), 0);
  assert.ok(change <= 16, `a pixel changes by ${change}`);
  const pathData = (svg) => [...svg.matchAll(/ d="([^"]*)"/g)].join('').length;
  assert.ok(pathData(slim) < 0.8 * pathData(picture), slim);
});
