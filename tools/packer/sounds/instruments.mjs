// Attack and release are seconds. A partial is [multiple of the pitch, level, fade per second].
// An instrument without partials is noise, filtered around the pitch.
export const instruments = {
  marimba: { attack: 0.006, release: 0.35, partials: [[1, 1, 4], [2, 0.12, 7], [4, 0.2, 18]] },
  bell: { attack: 0.005, release: 0.5, partials: [[1, 1, 4.5], [2, 0.3, 7], [3.01, 0.1, 11]] },
  pluck: { attack: 0.01, release: 0.25, partials: [[1, 1, 4], [2, 0.35, 6], [3, 0.12, 9]] },
  // Rich in overtones, since a phone's speaker cannot play the pitch itself.
  bass: { attack: 0.015, release: 0.12, partials: [[1, 1, 2], [2, 0.5, 2.5], [3, 0.25, 4]] },
  pad: { attack: 0.25, release: 0.5, partials: [[1, 1, 0.3], [1.003, 0.3, 0.3], [2, 0.15, 0.6]] },
  horn: { attack: 0.02, release: 0.07, partials: [[1, 1, 1.5], [2, 0.5, 2], [3, 0.35, 3], [4, 0.12, 5]] },
  bubble: { attack: 0.004, release: 0.04, partials: [[1, 1, 28], [2, 0.15, 45]] },
  breath: { attack: 0.03, release: 0.25 },
};

/** The samples of one note, its release included. They start and end in silence. */
export function playNote(note, sampleRate) {
  const { attack, release, partials } = instruments[note.instrument];
  const source = partials ? tone(partials, sampleRate) : noise(sampleRate);
  const samples = new Float64Array(Math.ceil((note.seconds + release) * sampleRate));
  return samples.map((_, index) => {
    const time = index / sampleRate;
    const pitch = note.pitch * (note.endPitch / note.pitch) ** Math.min(time / note.seconds, 1);
    const envelope = ramp(time / attack) * ramp(1 - (time - note.seconds) / release);
    return note.volume * envelope * source(pitch, time);
  });
}

function ramp(progress) {
  return progress >= 1 ? 1 : (1 - Math.cos(Math.PI * progress)) / 2;
}

function tone(partials, sampleRate) {
  let phase = 0;
  return (pitch, time) => {
    phase += (2 * Math.PI * pitch) / sampleRate;
    let sum = 0;
    for (const [multiple, level, fade] of partials) {
      // A partial above half the sample rate would fold back as a false note.
      if (pitch * multiple < sampleRate / 2) {
        sum += level * Math.exp(-fade * time) * Math.sin(phase * multiple);
      }
    }
    return sum;
  };
}

// Seeded, so that every build gives the same bytes.
function noise(sampleRate) {
  let seed = 1;
  let once = 0;
  let twice = 0;
  return (pitch) => {
    seed = (seed * 48271) % 2147483647;
    const smoothing = 1 - Math.exp((-2 * Math.PI * pitch) / sampleRate);
    once += smoothing * (seed / 2 ** 30 - 1 - once);
    twice += smoothing * (once - twice);
    return 4 * (once - twice);
  };
}
