import { fontFamilies } from './downloads.js';

// Lines are shaped at this one size and scaled, so that they wrap alike at every size.
const shapingSize = 100;
const cssColor = (rgba) => `#${(rgba >>> 0).toString(16).padStart(8, '0')}`;

// The drawing calls of page.h, on Canvas 2D.
export class Painter {
  #context;
  #pictures;
  #matrix = [1, 0, 0, 1, 0, 0];

  constructor(canvas, pictures) {
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#pictures = pictures;
    canvas.addEventListener('contextrestored', () => pictures.forgetRasters());
  }

  textWidth(line) {
    this.#setFont();
    return this.#context.measureText(line).width / shapingSize;
  }

  beginFrame(background) {
    const context = this.#context;
    this.#setFont();
    this.setPaint(1, 0, 0, 1, 0, 0, 1);
    context.fillStyle = cssColor(background);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  }

  endFrame() {
    const { width, height } = this.#context.canvas;
    this.#pictures.endFrame(width * height);
  }

  setPaint(a, b, c, d, tx, ty, alpha) {
    this.#matrix = [a, b, c, d, tx, ty];
    this.#context.setTransform(a, b, c, d, tx, ty);
    this.#context.globalAlpha = alpha;
  }

  drawPicture(file, width, height, detail, greyed) {
    const raster = this.#pictures.raster(file, width * detail, height * detail, greyed);
    const [a, b, c, d, tx, ty] = this.#matrix;
    const isPixelForPixel = b === 0 && c === 0 &&
      Math.abs(a * width - raster.width) < 0.6 && Math.abs(d * height - raster.height) < 0.6;
    if (isPixelForPixel) {
      this.#context.resetTransform();
      this.#context.drawImage(raster, Math.round(tx), Math.round(ty));
    } else {
      this.#context.drawImage(raster, 0, 0, width, height);
    }
  }

  traceBox(x, y, width, height, radius) {
    const context = this.#context;
    context.beginPath();
    if (radius === 0) return context.rect(x, y, width, height);
    // Not roundRect, which iOS 15 lacks.
    const [right, bottom] = [x + width, y + height];
    context.moveTo(x + radius, y);
    context.arcTo(right, y, right, bottom, radius);
    context.arcTo(right, bottom, x, bottom, radius);
    context.arcTo(x, bottom, x, y, radius);
    context.arcTo(x, y, right, y, radius);
    context.closePath();
  }

  traceEllipse(x, y, width, height) {
    this.#context.beginPath();
    this.#context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
  }

  fill(color) {
    this.#context.fillStyle = cssColor(color);
    this.#context.fill();
  }

  stroke(color, width) {
    this.#context.strokeStyle = cssColor(color);
    this.#context.lineWidth = width;
    this.#context.stroke();
  }

  drawText(line, x, y, fontSize, color) {
    const scale = fontSize / shapingSize;
    this.#context.transform(scale, 0, 0, scale, x, y);
    this.#context.fillStyle = cssColor(color);
    this.#context.fillText(line, 0, 0);
  }

  pushClip() {
    this.#context.save();
    this.#context.clip();
  }

  popClip() {
    this.#context.restore();
  }

  // A resized canvas has forgotten it.
  #setFont() {
    this.#context.font = `${shapingSize}px ${fontFamilies}`;
    this.#context.textRendering = 'geometricPrecision';
  }
}
