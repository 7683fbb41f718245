import { Pictures } from './pictures.js';

const FAMILY = 'Roboto Condensed';
const FACES = {
  Regular: {},
  Bold: { weight: 'bold' },
  Italic: { style: 'italic' },
  BoldItalic: { weight: 'bold', style: 'italic' },
};

/** Large enough that rounding to whole pixels does not show in a measurement. */
const MEASURING_SIZE = 1024;

export function loadTypeface() {
  return Promise.all(Object.entries(FACES).map(async ([name, traits]) => {
    const face = new FontFace(FAMILY, `url(assets/fonts/RobotoCondensed-${name}.woff2)`, traits);
    document.fonts.add(await face.load());
  }));
}

function cssFont(size, bold, italic) {
  return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${size}px "${FAMILY}", sans-serif`;
}

/**
 * Lays an upright place on whole pixels, which keeps it sharp. Parts of a picture must meet exactly; a whole one
 * must keep its size as it moves.
 */
function snap(matrix, [x, y, width, height], isWhole) {
  const along = (start, length, scale, shift) => {
    // The nudge settles a tie the same way for two neighbours, whatever rounding went before.
    const round = (position) => Math.round(position + 1e-6);
    const first = round(start * scale + shift);
    const last = isWhole ? first + round(length * scale) : round((start + length) * scale + shift);
    return [(first - shift) / scale, Math.max(Math.abs(last - first), 1) / Math.abs(scale)];
  };
  if (Math.abs(matrix.b) + Math.abs(matrix.c) > 1e-9) {
    return [x, y, width, height];
  }
  const [left, across] = along(x, width, matrix.a, matrix.e);
  const [top, down] = along(y, height, matrix.d, matrix.f);
  return [left, top, across, down];
}

/**
 * Notes the strokes of a frame, and paints them once the browser has decoded all the frame's pictures. Until then
 * the last frame stays, so a screen never shows half made.
 */
export class Painter {
  pictures = new Pictures();

  #frame;
  #context;
  #ruler = document.createElement('canvas').getContext('2d');
  #strokes = null;
  #paint;

  constructor(frame) {
    this.#frame = frame;
    this.#context = frame.canvas.getContext('2d', { alpha: false });
  }

  advance(text, size, bold, italic) {
    this.#ruler.font = cssFont(MEASURING_SIZE, bold, italic);
    return this.#ruler.measureText(text).width * size / MEASURING_SIZE;
  }

  beginFrame() {
    this.#strokes = [];
    this.pictures.beginFrame();
  }

  /** For the next stroke. The matrix leads to the stage's coordinates. */
  setPaint(a, b, c, d, e, f, alpha) {
    const [x, y] = this.#density();
    this.#paint = { matrix: { a: a * x, b: b * y, c: c * x, d: d * y, e: e * x, f: f * y }, alpha };
  }

  setClip(left, top, width, height) {
    const [x, y] = this.#density();
    this.#paint.clip = [left * x, top * y, width * x, height * y].map(Math.round);
  }

  drawPicture(picture, partX, partY, partWidth, partHeight, ...place) {
    const { matrix } = this.#paint;
    const target = snap(matrix, place, partWidth === 1 && partHeight === 1);
    this.pictures.use(picture, place[2] * Math.hypot(matrix.a, matrix.b) / partWidth);
    this.#add((context) => {
      const { bitmap } = picture;
      if (bitmap) {
        const { width, height } = bitmap;
        const source = [partX * width, partY * height, partWidth * width, partHeight * height];
        context.drawImage(bitmap, ...source, ...target);
      }
    });
  }

  fillRectangle(x, y, width, height, color) {
    const target = snap(this.#paint.matrix, [x, y, width, height], false);
    this.#add((context) => {
      context.fillStyle = color;
      context.fillRect(...target);
    });
  }

  drawText(text, size, bold, italic, color, x, y) {
    const [left, baseline] = snap(this.#paint.matrix, [x, y, 0, 0], true);
    this.#add((context) => {
      context.font = cssFont(size, bold, italic);
      context.fillStyle = color;
      context.fillText(text, left, baseline);
    });
  }

  /** Paints the latest frame, if it is new and can be painted. */
  paint() {
    if (!this.#strokes || this.pictures.isDecoding()) {
      return;
    }
    this.#clear();
    for (const stroke of this.#strokes) {
      this.#paintStroke(stroke);
    }
    this.#strokes = null;
    this.pictures.dropSpare();
  }

  #density() {
    const { pixels, stage } = this.#frame;
    return [pixels.width / stage.width, pixels.height / stage.height];
  }

  #add(draw) {
    this.#strokes.push({ ...this.#paint, draw });
  }

  #clear() {
    const { canvas, pixels } = this.#frame;
    if (canvas.width !== pixels.width || canvas.height !== pixels.height) {
      Object.assign(canvas, pixels);
    }
    Object.assign(this.#context, { imageSmoothingQuality: 'medium', textRendering: 'geometricPrecision' });
    this.#context.clearRect(0, 0, pixels.width, pixels.height);
  }

  #paintStroke({ matrix, alpha, clip, draw }) {
    const context = this.#context;
    context.save();
    if (clip) {
      context.beginPath();
      context.rect(...clip);
      context.clip();
    }
    context.setTransform(matrix);
    context.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    draw(context);
    context.restore();
  }
}
