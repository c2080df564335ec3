// Turns a note table into a WAV file. docs/sounds.md describes the tables.
import { playNote } from './sounds/instruments.mjs';
import { readScore } from './sounds/score.mjs';
import { encodeWav } from './sounds/wav.mjs';

/** Throws an Error that gives the reason when the table is bad. */
export function renderSound(table) {
  const score = readScore(table);
  return encodeWav(scaledToPeak(mix(score), score.peak), score.sampleRate);
}

function mix({ notes, seconds, sampleRate, loops }) {
  // A tune repeats its notes, and playing them is the slow part.
  const played = new Map();
  const parts = notes.map(({ start, ...note }) => {
    const key = JSON.stringify(note);
    if (!played.has(key)) {
      played.set(key, playNote(note, sampleRate));
    }
    return { start: Math.round(start * sampleRate), samples: played.get(key) };
  });
  const length = loops
    ? Math.round(seconds * sampleRate)
    : Math.max(...parts.map(({ start, samples }) => start + samples.length));

  // What rings past the end of a loop sounds over its start, which leaves no seam.
  const mixed = new Float64Array(length);
  for (const { start, samples } of parts) {
    samples.forEach((sample, index) => {
      mixed[(start + index) % length] += sample;
    });
  }
  return mixed;
}

function scaledToPeak(samples, peak) {
  const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  return samples.map((sample) => (sample * peak) / loudest);
}
