import { onEveryTap } from './gestures.js';
import { uprightAngle } from './rotation.js';

const standardGravity = 9.80665;
const isIos = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
  (/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1);
// The game wants the pull of gravity, as iOS reports it. Everyone else reports the push against it.
const toGame = new DOMMatrix().rotate(uprightAngle).scale3d((isIos ? 1 : -1) / standardGravity);

// Hands the accelerometer's readings to the game. While it is not live, the phone strip stands in.
export class Motion {
  isLive = false;
  #game;
  #onChange;
  #hasAsked = false;

  constructor(game, onChange) {
    this.#game = game;
    this.#onChange = onChange;
    addEventListener('devicemotion', this.#read);
    onEveryTap(() => this.#askPermission());
  }

  // Someone with a mouse is not going to wave the computer about.
  giveUp() {
    removeEventListener('devicemotion', this.#read);
    this.#hasAsked = true;
    if (this.isLive) this.#game._hold_upright();
    this.#setLive(false);
  }

  #read = ({ accelerationIncludingGravity: reading, timeStamp }) => {
    // A device without the sensor sends one event of nulls.
    if (!Number.isFinite(reading?.y)) return;
    const { x, y, z } = toGame.transformPoint({ x: reading.x, y: reading.y, z: reading.z });
    this.#game._sense(x, y, z, timeStamp / 1000);
    this.#setLive(true);
  };

  #setLive(isLive) {
    if (isLive === this.isLive) return;
    this.isLive = isLive;
    this.#onChange();
  }

  #askPermission() {
    if (this.isLive || this.#hasAsked || !window.DeviceMotionEvent?.requestPermission) return;
    // A refusal is an answer; a rejection means that this event did not count as a tap.
    DeviceMotionEvent.requestPermission().then(() => { this.#hasAsked = true; }, () => {});
  }
}
