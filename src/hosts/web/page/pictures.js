/** A picture with more pixels than this is kept only as large as it shows. */
const BIG_PICTURE_PIXELS = 1 << 20;

/** Of pictures that the last frame did not show. */
const SPARE_PIXELS = 8 << 20;

/** A picture is stretched by this much before it is decoded again, and then grows by at least the step. */
const TOLERATED_STRETCH = 1.02;
const GROWTH_STEP = 1.25;

const LONGEST_SIDE = 4096;

function pixelsOf({ bitmap }) {
  return bitmap ? bitmap.width * bitmap.height : 0;
}

/** Decodes pictures when they are first drawn, and lets go of those that have not been drawn for longest. */
export class Pictures {
  /** The least recently used first. */
  #held = new Set();
  #decoding = 0;
  #frame = 0;

  open(bytes) {
    return { file: new Blob([bytes]), bitmap: null, goodUpTo: 0, lastFrame: 0, decoding: false };
  }

  async measure(bytes, answered) {
    const bitmap = await createImageBitmap(new Blob([bytes])).catch(() => null);
    answered.call(bitmap && Math.max(bitmap.width, bitmap.height) <= LONGEST_SIDE ? bitmap : null);
    answered.delete();
    bitmap?.close();
  }

  beginFrame() {
    ++this.#frame;
  }

  /** The whole picture is about to be drawn `width` pixels wide. */
  use(picture, width) {
    picture.lastFrame = this.#frame;
    this.#held.delete(picture);
    this.#held.add(picture);
    if (width > picture.goodUpTo * TOLERATED_STRETCH && !picture.decoding) {
      this.#decode(picture, Math.max(width, picture.goodUpTo * GROWTH_STEP));
    }
  }

  isDecoding() {
    return this.#decoding > 0;
  }

  dropSpare() {
    const spare = [...this.#held].filter(({ lastFrame }) => lastFrame !== this.#frame);
    let excess = spare.reduce((sum, picture) => sum + pixelsOf(picture), 0) - SPARE_PIXELS;
    while (excess > 0) {
      const picture = spare.shift();
      excess -= pixelsOf(picture);
      picture.bitmap?.close();
      Object.assign(picture, { bitmap: null, goodUpTo: 0 });
      this.#held.delete(picture);
    }
  }

  async #decode(picture, width) {
    ++this.#decoding;
    picture.decoding = true;
    const whole = await createImageBitmap(picture.file).catch(() => null);
    const shrinks = whole && whole.width * whole.height > BIG_PICTURE_PIXELS && width < whole.width;
    const bitmap = shrinks ? await this.#shrink(whole, width) : whole;
    picture.bitmap?.close();
    Object.assign(picture, { bitmap, goodUpTo: shrinks ? width : Infinity, decoding: false });
    --this.#decoding;
  }

  async #shrink(whole, width) {
    const size = { resizeWidth: Math.round(width), resizeHeight: Math.round(whole.height * width / whole.width) };
    const shrunk = await createImageBitmap(whole, { ...size, resizeQuality: 'medium' }).catch(() => whole);
    if (shrunk !== whole) {
      whole.close();
    }
    return shrunk;
  }
}
