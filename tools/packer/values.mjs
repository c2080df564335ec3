import { check } from './mistake.mjs';

const palette = {
  paper: '#FFF8EA', ink: '#33294B', plum: '#6B4FBB', leaf: '#15824F', sun: '#FFC83D',
  coral: '#E0453A', sky: '#CDEBFA', mint: '#BFE8B5', sand: '#F1E4C8', white: '#FFFFFF',
  none: '#00000000',
};

// As the number 0xRRGGBBAA.
export function color(value) {
  const hex = palette[value] ?? value;
  check(/^#([0-9a-f]{6}|[0-9a-f]{8})$/i.test(hex), `${JSON.stringify(value)} is no colour`);
  return parseInt(hex.slice(1).padEnd(8, 'F'), 16);
}

export function number(value) {
  check(Number.isFinite(value), `${JSON.stringify(value)} is no number`);
  return value;
}

export function flag(value) {
  check(typeof value === 'boolean', `${JSON.stringify(value)} is neither true nor false`);
  return value;
}

export function pair(value) {
  check(Array.isArray(value) && value.length === 2, `${JSON.stringify(value)} is no [x, y]`);
  return value.map(number);
}

export function rectangle(value) {
  check(Array.isArray(value) && value.length === 4, `${JSON.stringify(value)} is no [x, y, width, height]`);
  return value.map(number);
}

export function scale(value) {
  return pair(Array.isArray(value) ? value : [value, value]);
}

export function oneOf(choices) {
  return (value) => {
    check(value in choices, `${JSON.stringify(value)} is not one of ${Object.keys(choices).join(', ')}`);
    return choices[value];
  };
}

// Converts a value, or both forms of one that is given per language.
export function perLanguage(value, convert) {
  if (typeof value === 'string') return convert(value);
  for (const language of ['en', 'zh']) {
    check(typeof value?.[language] === 'string', `${JSON.stringify(value)} lacks its "${language}" form`);
  }
  return { en: convert(value.en), zh: convert(value.zh) };
}

export function inEnglish(value) {
  return value.en ?? value;
}
