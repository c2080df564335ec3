import { instruments } from './instruments.mjs';

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1 };

/** Checks a note table, and gives its notes in seconds and hertz. */
export function readScore(table) {
  check(Array.isArray(table?.voices), 'a sound needs a list of "voices"');
  const { tempo, peak, beatsPerBar, sampleRate = 44100, loop = false } = table;
  check(isPositive(tempo), '"tempo" must be a number above 0');
  check(isPositive(peak) && peak <= 1, '"peak" must be above 0 and at most 1');
  check([22050, 44100].includes(sampleRate), '"sampleRate" must be 22050 or 44100');

  const voices = table.voices.map((voice, index) => {
    try {
      return readVoice(voice, 60 / tempo, beatsPerBar);
    } catch (error) {
      throw new Error(`voice ${index + 1}: ${error.message}`);
    }
  });
  const notes = voices.flatMap((voice) => voice.notes);
  check(notes.length > 0, 'a sound needs at least one note');
  const seconds = Math.max(...voices.map((voice) => voice.seconds));
  check(
    !loop || voices.every((voice) => isSame(voice.seconds, seconds)),
    'the voices of a loop must be equally long',
  );
  return { notes, seconds, sampleRate, peak, loops: loop };
}

function readVoice({ instrument, volume = 1, bars }, beatSeconds, beatsPerBar) {
  check(Object.hasOwn(instruments, instrument), `there is no instrument "${instrument}"`);
  check(isPositive(volume), '"volume" must be a number above 0');
  check(Array.isArray(bars), 'it needs a list of "bars"');

  const notes = [];
  let start = 0;
  bars.forEach((bar, index) => {
    const steps = String(bar).trim().split(/\s+/).map(readStep);
    const barBeats = steps.reduce((sum, step) => sum + step.beats, 0);
    check(
      beatsPerBar === undefined || isSame(barBeats, beatsPerBar),
      `bar ${index + 1} has ${barBeats} beats, not ${beatsPerBar}`,
    );
    for (const { chord, beats } of steps) {
      const seconds = beats * beatSeconds;
      notes.push(...chord.map((pitches) => ({ instrument, volume, start, seconds, ...pitches })));
      start += seconds;
    }
  });
  return { notes, seconds: start };
}

function readStep(step) {
  const [, sound, beats = '1'] = step.match(/^([^:]*)(?::(.*))?$/);
  check(isPositive(Number(beats)), `"${step}" has a bad length`);
  return { chord: sound === '-' ? [] : sound.split('+').map(readSlide), beats: Number(beats) };
}

function readSlide(slide) {
  const pitches = slide.split('>').map(hertzOf);
  check(pitches.length <= 2, `"${slide}" slides more than once`);
  return { pitch: pitches[0], endPitch: pitches.at(-1) };
}

function hertzOf(name) {
  const match = name.match(/^([A-G])([#b]?)([0-7])$/);
  check(match, `"${name}" is not a note`);
  const [, letter, accidental, octave] = match;
  const aboveMiddleC = 12 * (octave - 4) + SEMITONES[letter] + ACCIDENTALS[accidental];
  return 440 * 2 ** ((aboveMiddleC - SEMITONES.A) / 12);
}

function isPositive(value) {
  return Number.isFinite(value) && value > 0;
}

function isSame(one, other) {
  return Math.abs(one - other) < 1e-6;
}

function check(condition, reason) {
  if (!condition) {
    throw new Error(reason);
  }
}
