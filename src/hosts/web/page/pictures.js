import { downloadJson } from './downloads.js';
import { FrameCache } from './frame_cache.js';

const keptImages = 200;
// The rasters may hold this many canvases' worth of pixels.
const keptFrames = 5;
const longestSide = 4096;

// The packed pictures: as text, as decoded images, and as rasters of the sizes that are drawn.
export class Pictures {
  #sources = {};
  #isComplete = false;
  #images = new FrameCache();
  #rasters = new FrameCache();
  #onFailure;

  constructor(onFailure) {
    this.#onFailure = onFailure;
  }

  // These are decoded at once, while the game is still on its way.
  async loadTitle() {
    this.#sources = await downloadJson('title_pictures.json');
    for (const file of Object.keys(this.#sources)) this.prepare(file);
  }

  async loadRest() {
    for (const bundle of ['menu_pictures.json', 'level_pictures.json']) {
      Object.assign(this.#sources, await downloadJson(bundle));
    }
    this.#isComplete = true;
  }

  // Starts to decode the picture, and tells whether it can be drawn yet.
  prepare(file) {
    return (this.#isComplete || file in this.#sources) && this.#decoded(file).isReady;
  }

  raster(file, width, height, greyed) {
    const size = [width, height].map((side) => Math.min(Math.max(Math.round(side), 1), longestSide));
    const make = () => rasterise(this.#decoded(file).image, ...size, greyed);
    return this.#rasters.get(`${file} ${size} ${greyed}`, make).canvas;
  }

  endFrame(framePixels) {
    this.#images.endFrame(keptImages);
    this.#rasters.endFrame(keptFrames * framePixels);
  }

  // After the browser has thrown their pixels away.
  forgetRasters() {
    this.#rasters = new FrameCache();
  }

  #decoded(file) {
    return this.#images.get(file, () => {
      const entry = { image: new Image(), isReady: false, cost: 1 };
      entry.image.onload = () => { entry.isReady = true; };
      entry.image.onerror = () => this.#onFailure(`${file} is missing or damaged`);
      entry.image.src = `data:image/svg+xml,${encodeURIComponent(this.#sources[file])}`;
      return entry;
    });
  }
}

function rasterise(image, width, height, greyed) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0, width, height);
  if (greyed) makeGrey(context, width, height);
  // Safari counts a canvas against its limit until it is emptied.
  return { canvas, cost: width * height, free: () => { canvas.width = 0; } };
}

// Safari's canvas has no filters. The weights are those of engine::Paint::tint.
function makeGrey(context, width, height) {
  const pixels = context.getImageData(0, 0, width, height);
  const { data } = pixels;
  for (let at = 0; at < data.length; at += 4) {
    data[at] = data[at + 1] = data[at + 2] = (data[at] * 77 + data[at + 1] * 150 + data[at + 2] * 29) >> 8;
  }
  context.putImageData(pixels, 0, 0);
}
