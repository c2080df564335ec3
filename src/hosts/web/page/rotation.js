// A browser measures turns from the device's natural position, which for some tablets is on its
// side. The game's upright is always portrait.
const isHandheld = matchMedia('(pointer: coarse)').matches;
const normal = (degrees) => ((degrees % 360) + 360) % 360;
// The older property comes first: on an iPad only it agrees with the motion sensor.
const pageAngle = () => normal(window.orientation ?? screen.orientation?.angle ?? 0);

function findUprightAngle() {
  const isLandscape = screen.orientation?.type.startsWith('landscape') ?? innerWidth > innerHeight;
  const isTurned = pageAngle() % 180 !== 0;
  if (!isHandheld || isLandscape === isTurned) return 0;
  return isTurned ? pageAngle() : 270;
}

// The page's angle when the device is held upright.
export const uprightAngle = findUprightAngle();

// The degrees clockwise that undo the browser's rotation of the page.
export const pictureTurn = () => (isHandheld ? normal(uprightAngle - pageAngle()) : 0);
