// Runs in the page before the game, and notes what a player would see and hear.

window.spy = { texts: [], cars: [], frames: 0, sounds: 0 };

const CAR_PIXELS = { width: 44, height: 88 };

function before(type, method, note) {
  const real = type.prototype[method];
  type.prototype[method] = function (...parameters) {
    note(this, ...parameters);
    return real.apply(this, parameters);
  };
}

/** From a point that is being drawn to the window's coordinates. */
function inWindow(context, x, y) {
  const { canvas } = context;
  const pixel = context.getTransform().transformPoint({ x, y });
  const [across, down] = [pixel.x / canvas.width, pixel.y / canvas.height];
  const box = canvas.getBoundingClientRect();
  return box.height > box.width ? { x: box.right - down * box.width, y: box.top + across * box.height }
                                : { x: box.left + across * box.width, y: box.top + down * box.height };
}

before(CanvasRenderingContext2D, 'clearRect', () => Object.assign(spy, { texts: [], cars: [], frames: spy.frames + 1 }));

before(CanvasRenderingContext2D, 'fillText', (context, text, x, y) => {
  const { width, actualBoundingBoxAscent } = context.measureText(text);
  spy.texts.push({ text, ...inWindow(context, x + width / 2, y - actualBoundingBoxAscent / 2) });
});

before(CanvasRenderingContext2D, 'drawImage', (context, { width, height }, ...areas) => {
  if (areas.at(-1) * context.getTransform().d >= context.canvas.height) {
    spy.texts = []; // covered, as by the studio's card
  }
  if (width === CAR_PIXELS.width && height === CAR_PIXELS.height) {
    spy.cars.push(inWindow(context, 0, 0));
  }
});

before(AudioBufferSourceNode, 'start', () => ++spy.sounds);
