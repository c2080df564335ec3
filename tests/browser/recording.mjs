// Lets playtest find out where the fingers must go, and then does the same in a browser tab.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const playtest = new URL('../../build/playtest', import.meta.url).pathname;
const walkthroughs = new URL('../walkthroughs', import.meta.url).pathname;
// By engine::Keystroke::Kind. The first inserts a text.
const keyNames = { 3: 'Backspace', 9: 'Enter' };
const steadyPoseMilliseconds = 170;

// Gives the deeds (see tools/playtest/recorder.h) and the save that they lead to.
export function record({ script, save, flags = ['-'] }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tamboro-'));
  const [saveFile, deedsFile] = ['preferences.json', 'deeds'].map((name) => path.join(folder, name));
  try {
    if (save) fs.writeFileSync(saveFile, save);
    execFileSync(playtest, ['--save', folder, '--record', deedsFile, ...flags], { input: script });
    const deeds = fs.readFileSync(deedsFile, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
    return { deeds, save: fs.readFileSync(saveFile, 'utf8') };
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

// The save of a player who has come as far as that level.
export function saveAtLevel(level) {
  const save = JSON.parse(record({ script: '' }).save);
  const states = JSON.parse(save.LevelStatePrefs)
    .map((entry) => ({ ...entry, state: entry.index < level ? 2 : Number(entry.index === level) }));
  return JSON.stringify({ ...save, LevelStatePrefs: JSON.stringify(states) });
}

// A script from the title page into the level, which must be the furthest.
export const openLevel = (level) => `tap n131.n113 \n wait 1 \n tap n130.n124.${level - 1} \n wait 1 \n expect level ${level} \n`;

export function walkthrough(level) {
  const file = fs.readdirSync(walkthroughs).find((name) => parseInt(name, 10) === level);
  return fs.readFileSync(path.join(walkthroughs, file), 'utf8');
}

// Frame for frame in a stepped tab; otherwise at no more than the recorded pace.
export async function replay(tab, deeds) {
  let frame = 0;
  let moves = [];
  // Fingers that move in one frame move in one event, as on a touch screen.
  const flushMoves = async () => {
    if (moves.length > 0) await tab.touch('touchMove', moves);
    moves = [];
  };
  const actions = {
    down: (...finger) => tab.touch('touchStart', [finger]),
    move: (...finger) => moves.push(finger),
    up: (id) => tab.lift(id),
    key: (kind, text) => (kind === 0 ? tab.page.keyboard.type(text) : tab.page.keyboard.press(keyNames[kind])),
    hold: (...gravity) => tab.accelerate(...gravity, steadyPoseMilliseconds),
    jolt: (...acceleration) => tab.accelerate(...acceleration),
    passed: async (level) => assert.equal((await tab.saved()).passed.length, level, `No.${level} was not won`),
    end() {},
  };

  for (const [at, deed, ...details] of deeds) {
    if (at > frame || deed !== 'move') await flushMoves();
    if (at > frame) {
      await (tab.isStepped ? tab.runTo(at) : sleep(((at - frame) * 1000) / 60));
      frame = at;
    }
    await actions[deed](...details);
  }
}
