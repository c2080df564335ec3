// Room under the field, so that its button stays in view too where there is space.
const marginBelow = 90;

// An invisible input over the game's text field, for the sake of the on-screen keyboard and the
// input method. It does the editing; the game is told the result.
export class Keyboard {
  #input;
  #surface;
  #field = null;
  #isComposing = false;
  #isHeldStill = false;

  constructor(input, surface) {
    this.#input = input;
    this.#surface = surface;
  }

  get isOpen() {
    return this.#field !== null;
  }

  connect(game) {
    const input = this.#input;
    const report = () => {
      if (!this.isOpen) return;
      const afterCaret = [...input.value.slice(input.selectionEnd)].length;
      game.ccall('replace_text', null, ['string', 'number'], [input.value.slice(0, 1000), afterCaret]);
    };
    input.addEventListener('input', report);
    // Keys that only move the caret.
    input.addEventListener('keyup', report);
    input.addEventListener('compositionstart', () => { this.#isComposing = true; });
    input.addEventListener('compositionend', () => { this.#isComposing = false; });
    input.addEventListener('keydown', (event) => {
      // Safari ends the composition before it reports the Enter that ended it, with this code.
      if (event.key === 'Enter' && !event.isComposing && event.keyCode !== 229) game._submit_text();
    });
    for (const type of ['resize', 'scroll']) visualViewport.addEventListener(type, () => this.#keepInView());
  }

  open(x, y, width, height, text) {
    this.#field = [x, y, width, height];
    this.correct(text);
    if (!this.#isHeldStill) this.settle();
  }

  correct(text) {
    if (!this.#isComposing && this.#input.value !== text) this.#input.value = text;
  }

  close() {
    this.#field = null;
    if (!this.#isHeldStill) this.settle();
  }

  // While a finger is down the picture must not move under it.
  holdStill() {
    this.#isHeldStill = true;
  }

  // Brings the browser's keyboard into line with the game's wish.
  settle() {
    this.#isHeldStill = false;
    this.#keepInView();
    if (this.isOpen) this.#input.focus({ preventScroll: true });
    else this.#input.blur();
  }

  #keepInView() {
    if (this.#isHeldStill) return;
    if (!this.isOpen) return this.#surface.lift(0);
    const box = this.#surface.boxOnPage(...this.#field);
    const { offsetTop, height } = visualViewport;
    const covered = document.documentElement.clientHeight - (offsetTop + height);
    const wanted = box.bottom + marginBelow - (offsetTop + height);
    const lift = Math.max(0, Math.min(wanted, covered, box.top - offsetTop));
    this.#surface.lift(lift);
    Object.assign(this.#input.style, {
      left: `${box.left}px`, top: `${box.top - lift}px`, width: `${box.width}px`, height: `${box.height}px`,
    });
  }
}
