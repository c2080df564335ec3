import { download } from './downloads.js';
import { onEveryTap } from './gestures.js';
import { prepareLoop } from './music_loop.js';
import { clips, music } from './sound_list.js';

// Sound is silent until the first tap, and a sound that cannot be had is left out.
export class Speaker {
  #context;
  #sounds = new Map();
  #wantsMusic = false;
  #music = null;
  #loop = null;
  #musicStartedAt = 0;
  #musicPosition = 0;

  constructor() {
    onEveryTap(() => this.#wake());
  }

  async load() {
    await Promise.all(clips.map((clip) => this.#loadSound(clip, `${clip}.mp3`)));
    if (music) await this.#loadSound('music', music.file);
    if (this.#sounds.has('music')) this.#loop = prepareLoop(this.#sounds.get('music'), music);
    this.#updateMusic();
  }

  playClip(clip) {
    if (this.#context && this.#sounds.has(clip)) this.#sourceOf(clip).start();
  }

  setMusic(playing) {
    this.#wantsMusic = playing;
    this.#updateMusic();
  }

  #wake() {
    if (!window.AudioContext) return;
    this.#context ??= new AudioContext();
    // A phone call or a locked screen suspends it too.
    if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
    this.#updateMusic();
  }

  async #loadSound(name, file) {
    try {
      const bytes = await (await download(file)).arrayBuffer();
      this.#sounds.set(name, await new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes));
    } catch (error) {
      console.warn(`Playing without ${file}: ${error}`);
    }
  }

  #sourceOf(name) {
    const source = this.#context.createBufferSource();
    source.buffer = this.#sounds.get(name);
    source.connect(this.#context.destination);
    return source;
  }

  #updateMusic() {
    if (!this.#context || !this.#sounds.has('music')) return;
    const now = this.#context.currentTime;
    if (this.#wantsMusic && !this.#music) {
      this.#music = Object.assign(this.#sourceOf('music'), { loop: true, ...this.#loop });
      this.#music.start(0, this.#loop.loopStart + this.#musicPosition);
      this.#musicStartedAt = now - this.#musicPosition;
    } else if (!this.#wantsMusic && this.#music) {
      const { loopStart, loopEnd } = this.#loop;
      this.#musicPosition = (now - this.#musicStartedAt) % (loopEnd - loopStart);
      this.#music.stop();
      this.#music = null;
    }
  }
}
