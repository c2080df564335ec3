// Compresses the looping music so that it still loops without a seam once a browser decodes it.
//
// A compressed file starts and ends with padding, which a browser may or may not cut away. So the
// tune is encoded with a stretch of its own end before it and of its start after it: whatever a
// browser cuts, a whole turn of the loop lies inside, from `loopStart` for `loopSeconds`.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const HEADER_SIZE = 44;
const SAMPLE_SIZE = 2;
// Far more than any encoder's delay, which is about a twentieth of a second.
const wrapSeconds = 0.2;

/** Writes the packer's looping WAV as an MP3 and gives the loop's place in it, in seconds. */
export function encodeLoop(wavFile, mp3File) {
  const wav = fs.readFileSync(wavFile);
  const rate = wav.readUInt32LE(24);
  const data = wav.subarray(HEADER_SIZE, HEADER_SIZE + wav.readUInt32LE(40));
  const wrap = Math.round(wrapSeconds * rate) * SAMPLE_SIZE;
  if (data.length <= wrap) throw new Error(`${wavFile} is too short to loop`);

  const wrapped = Buffer.concat([data.subarray(-wrap), data, data.subarray(0, wrap)]);
  const header = Buffer.from(wav.subarray(0, HEADER_SIZE));
  header.writeUInt32LE(HEADER_SIZE - 8 + wrapped.length, 4);
  header.writeUInt32LE(wrapped.length, 40);

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'music-'));
  try {
    const wrappedFile = path.join(folder, 'wrapped.wav');
    fs.writeFileSync(wrappedFile, Buffer.concat([header, wrapped]));
    execFileSync('lame', ['--quiet', '-V', '2', wrappedFile, mp3File]);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
  return { loopStart: wrap / SAMPLE_SIZE / rate, loopSeconds: data.length / SAMPLE_SIZE / rate };
}
