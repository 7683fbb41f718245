/**
 * Where the stage lies in the window: as large as fits, on whole pixels of the screen. The game is always played
 * on its side, so on a touch screen that is held upright the frame is turned.
 */
export class Frame {
  #element;
  #turned = false;
  #left = 0;
  #top = 0;

  /** CSS pixels to a stage unit. */
  scale = 1;

  constructor(element, canvas) {
    this.#element = element;
    this.canvas = canvas;
  }

  /** The window's size as the stage will lie in it, in CSS pixels. */
  room() {
    const { width, height } = document.body.getBoundingClientRect();
    const turned = height > width && matchMedia('(pointer: coarse)').matches;
    return turned ? { width: height, height: width, turned } : { width, height, turned };
  }

  keepFitted(stage, onChange) {
    const refit = () => {
      this.#fit();
      onChange();
    };
    const watchDensity = () => {
      refit();
      matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', watchDensity, { once: true });
    };
    this.stage = stage;
    new ResizeObserver(refit).observe(document.body);
    watchDensity();
  }

  /** A point beside the stage is taken to its nearest edge. */
  toStage({ clientX, clientY }) {
    const [x, y] = this.#turned ? [clientY - this.#top, this.#left - clientX]
                                : [clientX - this.#left, clientY - this.#top];
    const within = (value, length) => Math.min(Math.max(value / this.scale, 0), length - 1);
    return { x: within(x, this.stage.width), y: within(y, this.stage.height) };
  }

  #fit() {
    const room = this.room();
    const toPixels = (length) => Math.round(length * devicePixelRatio);
    const snapped = (length) => toPixels(length) / devicePixelRatio;
    this.scale = Math.min(room.width / this.stage.width, room.height / this.stage.height);
    const width = snapped(this.stage.width * this.scale);
    const height = snapped(this.stage.height * this.scale);
    const sideBar = snapped((room.width - width) / 2);
    const topBar = snapped((room.height - height) / 2);

    this.#turned = room.turned;
    [this.#left, this.#top] = room.turned ? [topBar + height, sideBar] : [sideBar, topBar];
    this.pixels = { width: Math.max(toPixels(width), 1), height: Math.max(toPixels(height), 1) };
    Object.assign(this.#element.style, {
      left: `${this.#left}px`,
      top: `${this.#top}px`,
      width: `${width}px`,
      height: `${height}px`,
      transform: room.turned ? 'rotate(90deg)' : '',
    });
  }
}
