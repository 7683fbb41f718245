// Passes fingers, the mouse, the keys and the page's visibility on to the host.

const MAIN_BUTTON = 0;

// Throttles go by their place on the keyboard, whatever its layout prints there.
const THROTTLE_KEYS = { KeyQ: 'TopLeft', KeyP: 'TopRight', KeyZ: 'BottomLeft', KeyM: 'BottomRight', Space: 'Lone' };
const HARDWARE_KEYS = { Escape: 'Back', F1: 'Menu', F2: 'Search' };

export function listenToPointers(host, frame, keyboard) {
  const page = document.documentElement;
  const listen = (type, onMouse, onFinger) =>
    page.addEventListener(type, (event) => {
      const point = frame.toStage(event);
      return event.pointerType === 'mouse' ? onMouse(point, event) : onFinger(event.pointerId, point);
    });

  page.addEventListener('pointerdown', () => host.setActive(true));
  listen('pointerdown', (point, event) => event.button === MAIN_BUTTON && host.mouseDown(point),
         (finger, point) => host.fingerDown(finger, point));
  listen('pointermove', (point) => host.mouseMove(point), (finger, point) => host.fingerMove(finger, point));
  listen('pointerup', (point) => host.mouseUp(point), (finger, point) => host.fingerUp(finger, point));
  listen('pointercancel', (point) => host.mouseUp(point), (finger) => host.fingerCancel(finger));
  listen('pointerleave', () => host.mouseLeave(), () => {});

  // Devices raise their keyboard only for a finger that is being lifted.
  for (const type of ['pointerup', 'touchend']) {
    page.addEventListener(type, () => keyboard.raise());
  }

  // No scrolling, zooming, selecting or menus, and the focus stays where the game has put it.
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu', 'dragstart']) {
    page.addEventListener(type, (event) => event.cancelable && event.preventDefault(), { passive: false });
  }
  page.addEventListener('mousedown', (event) => host.editedField() && event.preventDefault());
}

export function listenToKeys(host, keyboard, { ThrottleKey, HardwareKey }) {
  addEventListener('keydown', (event) => {
    const throttle = host.editedField() ? undefined : THROTTLE_KEYS[event.code];
    const hardware = HARDWARE_KEYS[event.key];
    if (!(throttle || hardware) || event.ctrlKey || event.metaKey || event.altKey) {
      return;
    }
    event.preventDefault();
    if (event.repeat) {
      return;
    }
    if (throttle) {
      host.throttleKeyDown(ThrottleKey[throttle]);
    } else {
      host.hardwareKey(HardwareKey[hardware]);
      keyboard.raise(); // the search key gives a field the focus
    }
  });
  addEventListener('keyup', ({ code }) => {
    if (THROTTLE_KEYS[code]) {
      host.throttleKeyUp(ThrottleKey[THROTTLE_KEYS[code]]);
    }
  });
}

export function listenToVisibility(host) {
  // These can come from inside the game, when it opens an address, and must wait until it has returned.
  const setActive = (active) => queueMicrotask(() => host.setActive(active));
  document.addEventListener('visibilitychange', () => setActive(!document.hidden));
  addEventListener('blur', () => setActive(false));
  addEventListener('focus', () => setActive(true));
}
