// Where the compressed music loops, and a seam that cannot be heard.
//
// The loop's end and its start were compressed apart, so at the seam the sound would jump by the
// small difference between the two. Over the first moments of the loop, the sound therefore fades
// from the copy that runs on past the loop's end into the loop's own.
const fadeSeconds = 0.01;

/** Joins the seam of the decoded music, and gives the loop's start and end in whole samples. */
export function prepareLoop(buffer, { loopStart, loopSeconds }) {
  const rate = buffer.sampleRate;
  const start = Math.round(loopStart * rate);
  const length = Math.round(loopSeconds * rate);
  const fade = Math.round(fadeSeconds * rate);
  if (start + length + fade <= buffer.length) {
    for (let channel = 0; channel < buffer.numberOfChannels; ++channel) {
      const samples = buffer.getChannelData(channel);
      for (let index = 0; index < fade; ++index) {
        const own = index / fade;
        samples[start + index] = own * samples[start + index] + (1 - own) * samples[start + length + index];
      }
    }
  }
  return { loopStart: start / rate, loopEnd: Math.min(start + length, buffer.length) / rate };
}
