import { checkKeys, within } from './mistake.mjs';
import { color, flag, number, oneOf, pair, perLanguage, rectangle, scale } from './values.mjs';

const common = {
  at: pair, centre: pair, size: pair, pivot: pair, anchor: flag, scale, rotation: number,
  alpha: number, visible: flag, touchable: flag, greyed: flag,
};

const words = (value, layout) => perLanguage(value, (text) => layout.words(text));
const picture = (value, layout) => perLanguage(value, (name) => layout.picture(name).file);
const sides = { left: 'left', right: 'right', top: 'top', bottom: 'bottom' };
const pictureKeys = { flip: flag, fill: number, fillFrom: oneOf(sides) };
const textKeys = {
  fontSize: number, color, keepEnd: flag,
  align: oneOf({ left: 0, center: 0.5, right: 1 }),
  valign: oneOf({ top: 0, middle: 0.5, bottom: 1 }),
};

// For each kind of child, its own keys and how each value is checked and packed.
const kinds = {
  is: {
    solid: flag, dip: flag, clip: flag, clipTo: rectangle, value: number, max: number, reverse: flag,
  },
  image: { image: picture, ...pictureKeys },
  clip: {
    frames: (names, layout) => names.map((name) => picture(name, layout)),
    fps: number, playing: flag, loops: number, ...pictureKeys,
  },
  graph: { graph: color, radius: number, ellipse: flag, stroke: color, strokeWidth: number },
  text: { text: words, ...textKeys },
  input: {
    input: words, maxLength: number, ...textKeys,
    plateColor: color, rimColor: color, focusColor: color, promptColor: color,
  },
  list: {
    list: (name, layout) => name && layout.component(name).url,
    columns: number, gap: pair, padding: pair, solid: flag, clip: flag,
  },
  group: { group: (names) => names },
};

export const defaults = {
  clip: { playing: true },
  text: { color: 'ink' },
  input: {
    color: 'ink', fontSize: 40, plateColor: 'white', rimColor: '#D9C7A0', focusColor: 'plum',
    promptColor: '#6F6685',
  },
  list: { solid: true, clip: true },
};

export function kindOf(child) {
  return Object.keys(kinds).find((kind) => kind in child);
}

export function packProperties(kind, properties, layout) {
  const converters = { ...common, ...kinds[kind] };
  checkKeys(properties, Object.keys(converters));
  return Object.fromEntries(Object.entries(properties)
    .filter(([key, value]) => key !== 'note' && value !== undefined)
    .map(([key, value]) => [key, within(key, () => converters[key](value, layout))]));
}
