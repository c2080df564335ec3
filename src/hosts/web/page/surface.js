import { pictureTurn } from './rotation.js';

// Keeps the canvas over the safe area, pixel for pixel, and fixed to the device.
export class Surface {
  #safeArea;
  #toPage = new DOMMatrix();
  #lift = 0;

  constructor(canvas, safeArea) {
    this.canvas = canvas;
    this.#safeArea = safeArea;
  }

  // Calls `onChange` now, and whenever the canvas has to be drawn anew.
  watch(onChange) {
    const update = () => {
      this.#place();
      onChange();
    };
    new ResizeObserver(update).observe(this.#safeArea);
    // A half turn, or a move to another screen, leaves the size as it was.
    addEventListener('orientationchange', update);
    addEventListener('resize', update);
    screen.orientation?.addEventListener('change', update);
    this.canvas.addEventListener('contextrestored', update);
    update();
  }

  // Moves the picture up the page by that many CSS pixels.
  lift(distance) {
    this.#lift = distance;
    this.#place();
  }

  pointOf({ clientX, clientY }) {
    const { x, y } = this.#toPage.inverse().transformPoint({ x: clientX, y: clientY + this.#lift });
    return [x, y];
  }

  // Where a box of the canvas's pixels is on the page, before any lift.
  boxOnPage(x, y, width, height) {
    const from = this.#toPage.transformPoint({ x, y });
    const to = this.#toPage.transformPoint({ x: x + width, y: y + height });
    return new DOMRect(Math.min(from.x, to.x), Math.min(from.y, to.y), Math.abs(to.x - from.x), Math.abs(to.y - from.y));
  }

  #place() {
    const area = this.#safeArea.getBoundingClientRect();
    const turn = pictureTurn();
    const sides = turn % 180 === 0 ? [area.width, area.height] : [area.height, area.width];
    const [width, height] = sides.map((side) => Math.max(1, Math.round(side * devicePixelRatio)));
    const { canvas } = this;
    // Setting a size wipes the canvas, even the size that it has.
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });

    const placing = new DOMMatrix()
      .translate(area.x + area.width / 2, area.y + area.height / 2)
      .rotate(turn)
      .translate(-sides[0] / 2, -sides[1] / 2);
    this.#toPage = placing.scale(sides[0] / width, sides[1] / height);
    Object.assign(canvas.style, {
      width: `${sides[0]}px`,
      height: `${sides[1]}px`,
      transform: `translateY(${-this.#lift}px) ${placing}`,
    });
  }
}
