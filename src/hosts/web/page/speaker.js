import { download } from './downloads.js';
import { onEveryTap } from './gestures.js';
import { clips } from './sound_list.js';

// Sound is silent until the first tap, and a sound that cannot be had is left out.
export class Speaker {
  #context;
  #sounds = new Map();
  #wantsMusic = false;
  #music = null;
  #musicStartedAt = 0;
  #musicPosition = 0;

  constructor() {
    onEveryTap(() => this.#wake());
  }

  async load() {
    await Promise.all(clips.map((clip) => this.#loadSound(clip, `${clip}.mp3`)));
    // Not compressed, since an MP3 is padded at both ends and would not loop without a gap.
    await this.#loadSound('music', 'music.wav');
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
      this.#music = Object.assign(this.#sourceOf('music'), { loop: true });
      this.#music.start(0, this.#musicPosition);
      this.#musicStartedAt = now - this.#musicPosition;
    } else if (!this.#wantsMusic && this.#music) {
      this.#musicPosition = (now - this.#musicStartedAt) % this.#music.buffer.duration;
      this.#music.stop();
      this.#music = null;
    }
  }
}
