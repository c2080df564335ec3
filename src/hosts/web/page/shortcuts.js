// As hosts::Command numbers them.
export const commands = { upright: 0, turnLeft: 1, turnRight: 2, upsideDown: 3, shake: 4, pin: 5 };

const commandsByKey = new Map([
  ['arrowup', commands.upright],
  ['arrowleft', commands.turnLeft],
  ['arrowright', commands.turnRight],
  ['arrowdown', commands.upsideDown],
  ['s', commands.shake],
  ['p', commands.pin],
]);

// The keys of the phone strip.
export function listenToShortcuts(game, keyboard) {
  addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === 'Escape') game._lift_all();
    const command = commandsByKey.get(event.key?.toLowerCase());
    if (command === undefined || keyboard.isOpen) return;
    event.preventDefault();
    if (!event.repeat) game._perform(command);
  });
}
