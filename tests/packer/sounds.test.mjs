import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { renderSound } from '../../tools/packer/sounds.mjs';
import { seamAllowance, seamSharpness } from '../sound/seam.mjs';

function render(table) {
  const wav = renderSound(table);
  const samples = Float64Array.from(
    { length: wav.readUInt32LE(40) / 2 },
    (_, index) => wav.readInt16LE(44 + 2 * index) / 32767,
  );
  return { samples, rate: wav.readUInt32LE(24) };
}

const tableOf = (name) =>
  JSON.parse(readFileSync(new URL(`../../assets/sounds/${name}.json`, import.meta.url)));
const peakOf = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
const tune = (bars, more) => ({
  tempo: 60,
  peak: 0.5,
  voices: [{ instrument: 'pluck', bars }],
  ...more,
});

const music = render(tableOf('music'));

for (const name of ['wrong', 'right', 'win', 'clickbtn', 'getcoin', 'catsmoke']) {
  test(`${name} stands out from the music, leaves headroom and does not click`, () => {
    const { samples, rate } = render(tableOf(name));
    const peak = peakOf(samples);
    const millisecond = Math.round(rate / 1000);
    assert.ok(peak > 2.5 * peakOf(music.samples), `peak ${peak}`);
    assert.ok(2 * peak + peakOf(music.samples) <= 1, `two at once would clip: peak ${peak}`);
    assert.ok(peakOf(samples.slice(0, millisecond)) < peak / 4, 'a hard attack');
    assert.ok(peakOf(samples.slice(-millisecond)) < 0.001, 'a cut-off end');
  });
}

test('the music is whole bars, and its end runs into its start', (t) => {
  const { tempo, beatsPerBar, voices } = tableOf('music');
  const { samples, rate } = music;
  assert.equal(samples.length, (voices[0].bars.length * beatsPerBar * 60 * rate) / tempo);

  assert.ok(peakOf(samples.slice(-500)) > 0.005, 'it falls silent before the seam');
  const sharpness = seamSharpness(samples, samples);
  t.diagnostic(`seam ${sharpness.toFixed(3)}`);
  assert.ok(sharpness <= seamAllowance, `seam ${sharpness}`);
});

test('a note comes on its beat and at its pitch', () => {
  const { samples, rate } = render(tune(['-:.5 Bb4']));
  assert.equal(peakOf(samples.slice(0, rate / 2)), 0);
  const note = samples.slice(rate / 2, rate * 1.5);
  const cycles = note.filter((sample, index) => sample > 0 && note[index - 1] <= 0).length;
  assert.ok(Math.abs(cycles - 466) <= 1, `${cycles} Hz`);
});

test('a bad table is refused with its reason', () => {
  const voice = (bars) => ({ instrument: 'bass', bars });
  for (const [table, reason] of [
    [null, /"voices"/],
    [tune(['C4'], { tempo: 0 }), /"tempo"/],
    [tune(['C4'], { peak: 2 }), /"peak"/],
    [tune(['H4']), /voice 1: "H4" is not a note/],
    [tune(['C4:soon']), /bad length/],
    [tune(['-']), /at least one note/],
    [tune(['C4:4', 'C4:3'], { beatsPerBar: 4 }), /bar 2 has 3 beats/],
    [tune([], { voices: [{ instrument: 'kazoo', bars: ['C4'] }] }), /no instrument "kazoo"/],
    [tune([], { loop: true, voices: [voice(['C3']), voice(['C3:2'])] }), /equally long/],
  ]) {
    assert.throws(() => renderSound(table), reason);
  }
});
