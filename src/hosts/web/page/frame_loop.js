import { fail, isStopped } from './notices.js';

// On a 120 Hz screen this leaves every other refresh out: the game is made for 60 frames a second.
const shortestFrame = 10;

// Runs the game's frames, and pauses it while the page is hidden.
export class FrameLoop {
  count = 0;
  #game;
  #isPaused = false;
  #lastFrameAt = -Infinity;

  constructor(game) {
    this.#game = game;
    document.addEventListener('visibilitychange', () => this.#setPaused(document.hidden));
    addEventListener('pagehide', () => this.#setPaused(true));
    addEventListener('pageshow', () => this.#setPaused(document.hidden));
    addEventListener('blur', () => game._lose_focus());
    this.runFrame();
    requestAnimationFrame(this.#refresh);
  }

  runFrame() {
    if (isStopped()) return;
    this.count += 1;
    try {
      this.#game._frame();
    } catch (error) {
      fail(error);
    }
  }

  #refresh = (now) => {
    if (isStopped()) return this.#setPaused(true);
    requestAnimationFrame(this.#refresh);
    if (now - this.#lastFrameAt >= shortestFrame) {
      this.#lastFrameAt = now;
      this.runFrame();
    }
  };

  #setPaused(hidden) {
    const paused = hidden || isStopped();
    if (paused === this.#isPaused) return;
    this.#isPaused = paused;
    if (paused) this.#game._lose_focus();
    this.#game._set_paused(paused);
  }
}
