import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { optimize } from 'svgo';
import { digest } from './files.mjs';
import { typefaces } from './fonts.mjs';
import { blamingAsset, check, within } from './mistake.mjs';
import { stockDrawing } from './stock.mjs';

// Turns picture names into self-contained SVG files, named by their content.
export class Pictures {
  constructor(packageFolder, { output, cache, fonts }) {
    Object.assign(this, { packageFolder, output, cache, fonts });
  }

  // Gives the packed file and the box that the picture was drawn in.
  pack(name, layoutFile) {
    const { body, box } = this.#drawing(name, layoutFile);
    const source = `<svg xmlns="http://www.w3.org/2000/svg" width="${box[2]}" height="${box[3]}" ` +
      `viewBox="${box.join(' ')}" preserveAspectRatio="none">${body}</svg>`;
    for (const [text] of body.matchAll(/<text\b.*?<\/text>/gs)) this.fonts.letter(text, layoutFile);
    const svg = within(name, () => this.cache.get(source, () => finish(source)));
    const file = `pictures/${digest(svg).slice(0, 10)}.svg`;
    this.output.put(file, svg);
    return { file, box };
  }

  #drawing(name, besideFile, depth = 0) {
    if (name.startsWith('stock:')) return stockDrawing(name.slice('stock:'.length));
    const [relative, query] = name.replaceAll('&amp;', '&').split('?');
    const file = path.join(relative.startsWith('/') ? this.packageFolder : path.dirname(besideFile), relative);
    check(fs.existsSync(file), `the picture "${relative}" is missing`);
    check(depth < 8, `the picture "${relative}" includes itself`);
    return within(relative, () => {
      const text = fillIn(fs.readFileSync(file, 'utf8').replace(/<!--.*?-->/gs, ''), query);
      const [, head, inner] = text.match(/<svg\b([^>]*)>(.*)<\/svg>/s) ?? [];
      const { viewBox, width, height, xmlns, corners, ...style } = attributesOf(head ?? '');
      const box = viewBox?.trim().split(/[\s,]+/).map(Number);
      check(box?.length === 4 && box[2] > 0 && box[3] > 0, 'it is no SVG with a viewBox');
      const body = inner.replace(/<use\b([^>]*?)\/>/gs, (use, attributes) =>
        this.#included(attributesOf(attributes), file, depth) ?? use);
      delete style['xmlns:xlink'];
      const styled = Object.keys(style).length ? group(style, body) : body;
      return { body: corners ? rounded(styled, box, corners) : styled, box };
    });
  }

  // Nothing for an ordinary reference within the file.
  #included({ href = '#', x, y, width, height, recolor, transform = '', ...rest }, file, depth) {
    if (href.startsWith('#') && !href.startsWith('#stock-')) return undefined;
    const { body, box } = this.#drawing(href.replace('#stock-', 'stock:'), file, depth + 1);
    const across = width ? width / box[2] : height ? height / box[3] : 1;
    const down = height ? height / box[3] : across;
    const shift = [(x ?? box[0]) - box[0] * across, (y ?? box[1]) - box[1] * down];
    const placing = `matrix(${[across, 0, 0, down, ...shift].map((value) => +value.toFixed(4)).join(' ')})`;
    return group({ ...rest, transform: `${transform} ${placing}`.trim() }, recoloured(body, recolor));
  }
}

function attributesOf(text) {
  return Object.fromEntries([...text.matchAll(/([\w:-]+)=(["'])(.*?)\2/gs)].map((match) => [match[1], match[3]]));
}

function group(attributes, body) {
  return `<g${Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`).join('')}>${body}</g>`;
}

function rounded(body, [x, y, width, height], radius) {
  const outline = `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}"/>`;
  const id = `corners-${digest(outline).slice(0, 4)}`;
  return `<clipPath id="${id}">${outline}</clipPath>${group({ 'clip-path': `url(#${id})` }, body)}`;
}

function fillIn(text, query = '') {
  const values = Object.fromEntries(query.split('&').map((pair) => pair.split(/=(.*)/s, 2)));
  return text.replace(/\{\{(\w+)\}\}/g, (_, key) => {
    check(key in values, `no value is given for {{${key}}}`);
    return values[key];
  });
}

function recoloured(body, swaps) {
  if (!swaps) return body;
  const colours = new Map(swaps.toLowerCase().trim().split(/\s+/).map((swap) => swap.split('=')));
  return body.replace(/#[0-9a-f]{3,8}\b/gi, (colour) => colours.get(colour.toLowerCase()) ?? colour);
}

// Checks the picture, and turns its lettering into outlines.
function finish(source) {
  const lettered = source.includes('<text');
  const fontFiles = !lettered ? [] : /[^\0-~]/.test(source) ? Object.values(typefaces) : [typefaces.latin];
  const font = { loadSystemFonts: false, fontFiles, defaultFontFamily: 'Fredoka' };
  const parsed = blamingAsset(() => new Resvg(inPlainLetters(source), { font }));
  const svg = lettered ? parsed.toString().replace(/ d="[^"]*"/g, shortenPath) : source;
  return slimmed(svg.replace(/\s+/g, ' ').replaceAll('> <', '><'));
}

// Shorter numbers and path data, and nothing else, since the optimiser's other steps can change
// how a picture looks. Thousandths of a unit stay below a pixel even where a part is magnified
// many times; arcs for curves, and transforms baked into paths, are drawn a little differently.
const slimming = {
  floatPrecision: 3,
  plugins: ['cleanupNumericValues', { name: 'convertPathData', params: { makeArcs: false, applyTransforms: false } }],
};

function slimmed(svg) {
  return optimize(svg, slimming).data;
}

// In the game's typefaces, and with a non-joiner inside every ligature, which Resvg would halve.
function inPlainLetters(source) {
  return source
    .replace(/\sfont-family=(["']).*?\1/g, '')
    .replace(/>[^<]+</g, (words) => words.replace(/f(?=[fil])/g, 'f\u200C'));
}

function shortenPath(data) {
  return data.replace(/-?\d+\.\d+/g, (value) => +Number(value).toFixed(2)).replace(/ ?([MLCQZ]) ?/g, '$1');
}
