import { commands } from './shortcuts.js';

const [leftButton, rightButton] = [0, 2];
// By the wheel event's deltaMode: pixels, lines, pages.
const deltaPerNotch = [100, 3, 1];

// Fingers, pens and the mouse. `onMouse` is called when a mouse is used.
export function listenToPointers(game, { surface, keyboard, loop, onMouse }) {
  const { canvas } = surface;
  const listen = (type, handler) => canvas.addEventListener(type, handler, { passive: false });
  const isMouse = (event) => event.pointerType === 'mouse';
  // The game wants no negative numbers, and iOS hands them out.
  const fingerOf = (event) => event.pointerId & 0x7FFFFFFF;
  let pressedInFrame = -1;
  // Browsers echo a tap as mouse events.
  let wasPressedByMouse = false;

  // Nothing scrolls, zooms, selects, takes the focus, opens a menu or swipes back.
  for (const type of ['touchstart', 'touchend', 'gesturestart', 'mousedown', 'contextmenu', 'wheel']) {
    listen(type, (event) => event.cancelable && event.preventDefault());
  }

  listen('pointerdown', (event) => {
    pressedInFrame = loop.count;
    wasPressedByMouse = isMouse(event);
    keyboard.holdStill();
    if (isMouse(event)) canvas.setPointerCapture(event.pointerId);
    else game._touch_down(fingerOf(event), ...surface.pointOf(event));
  });

  listen('pointermove', (event) => {
    if (isMouse(event)) game._mouse_move(...surface.pointOf(event));
    else game._touch_move(fingerOf(event), ...surface.pointOf(event));
  });

  listen('pointerup', (event) => {
    // The keyboard opens only inside this event, so the game must have seen the press by now.
    if (pressedInFrame === loop.count) loop.runFrame();
    if (!isMouse(event)) game._touch_up(fingerOf(event));
    keyboard.settle();
  });

  listen('pointercancel', (event) => {
    if (isMouse(event)) game._lift_all();
    else game._touch_cancel(fingerOf(event));
    keyboard.settle();
  });

  // Pointer events do not tell of a second button while the first is down.
  listen('mousedown', (event) => {
    if (!wasPressedByMouse) return;
    game._mouse_move(...surface.pointOf(event));
    if (event.button === leftButton) game._mouse_down(...surface.pointOf(event));
    if (event.button === rightButton) game._perform(commands.pin);
    window.focus();
  });

  listen('mouseup', (event) => {
    if (!wasPressedByMouse || event.button !== leftButton) return;
    game._mouse_up();
    onMouse();
  });

  listen('wheel', (event) => {
    game._mouse_move(...surface.pointOf(event));
    game._turn_wheel(-event.deltaY / deltaPerNotch[event.deltaMode]);
  });
}
