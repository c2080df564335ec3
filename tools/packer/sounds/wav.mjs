const HEADER_SIZE = 44;
const SAMPLE_SIZE = 2;

/** Samples from -1 to 1 as a mono 16-bit WAV file. */
export function encodeWav(samples, sampleRate) {
  const dataSize = samples.length * SAMPLE_SIZE;
  const wav = Buffer.alloc(HEADER_SIZE + dataSize);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(wav.length - 8, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16); // the size of the format chunk
  wav.writeUInt16LE(1, 20); // uncompressed
  wav.writeUInt16LE(1, 22); // one channel
  wav.writeUInt32LE(sampleRate, 24);
  wav.writeUInt32LE(sampleRate * SAMPLE_SIZE, 28);
  wav.writeUInt16LE(SAMPLE_SIZE, 32);
  wav.writeUInt16LE(SAMPLE_SIZE * 8, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(dataSize, 40);
  samples.forEach((sample, index) => {
    wav.writeInt16LE(Math.round(sample * 32767), HEADER_SIZE + index * SAMPLE_SIZE);
  });
  return wav;
}
