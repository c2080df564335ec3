// Browsers grant sound and sensors only inside a tap or a key press, and differ on which event counts.
export function onEveryTap(action) {
  for (const type of ['pointerup', 'touchend', 'keydown']) addEventListener(type, action);
}
