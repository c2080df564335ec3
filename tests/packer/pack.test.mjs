import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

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
  ]) {
    const { status, stderr } = pack(thing);
    assert.equal(status, 1, reason);
    assert.ok(stderr.includes('screen.json') && stderr.includes(reason), stderr);
  }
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
