import fs from 'node:fs';
import { createRequire } from 'node:module';
import { check, within } from './mistake.mjs';

const require = createRequire(import.meta.url);

export const typefaces = {
  latin: require.resolve('@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf'),
  chinese: require.resolve('@expo-google-fonts/noto-sans-sc/700Bold/NotoSansSC_700Bold.ttf'),
};

const ascii = String.fromCharCode(...Array.from({ length: 95 }, (_, index) => 32 + index));
const ellipsis = '…';  // the toolkit shows it before the end of a text too long to read whole
const joiner = '\u2060';  // keeps its neighbours on one line; the toolkit neither draws nor measures it

// Gathers the characters that the game shows, and cuts the typefaces down to them.
export class Fonts {
  #shown = new Set(ascii + ellipsis);
  #firstUse = new Map();

  show(text, file) {
    this.letter(text, file);
    for (const character of text) if (character !== joiner) this.#shown.add(character);
    return text;
  }

  // For lettering that becomes outlines: it needs a glyph now, but none in the game.
  letter(text, file) {
    for (const character of text) {
      const needsGlyph = character > '~' && character !== joiner;
      if (needsGlyph && !this.#firstUse.has(character)) this.#firstUse.set(character, file);
    }
  }

  showLiteralsOf(sourceFile) {
    const literals = fs.readFileSync(sourceFile, 'utf8').match(/"(?:[^"\\\n]|\\.)*"/g) ?? [];
    // The engine layers name characters in order to tell them apart, not to show them.
    if (!/\/(engine|ui)\//.test(sourceFile)) this.show(literals.join(''), sourceFile);
  }

  async pack(output, cache) {
    const covered = new Set(String(cache.get('coverage', coverage)));
    for (const [character, file] of this.#firstUse) {
      within(file, () => check(covered.has(character), `the typefaces have no glyph for "${character}"`));
    }
    const all = [...this.#shown].sort().join('');
    const characters = { latin: all, chinese: all.replace(/[!-~]/g, '') };
    for (const [name, file] of Object.entries(typefaces)) {
      const subset = () => require('subset-font')(fs.readFileSync(file), characters[name], {
        targetFormat: 'sfnt',
        noLayoutClosure: true,
      });
      output.put(`fonts/${name}.ttf`, await cache.get(name + characters[name], subset));
    }
  }
}

function coverage() {
  return Object.values(typefaces)
    .flatMap((file) => require('fontkit').openSync(file).characterSet)
    .map((code) => String.fromCodePoint(code))
    .join('');
}
