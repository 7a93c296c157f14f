// The graph's drawing area as the core's DrawingSurface. The core draws in twips; like
// the desktop's picture box, a point falls on the logical pixel that holds it (15 twips
// to a pixel at the window's original size), and that pixel is then a square of device
// pixels at the page's scale and the screen's pixel ratio, so lines stay crisp.

import {windowDesign} from './windowDesign.js';

const {twipsPerPixel, pictureBackground: background, fontPixels} = windowDesign;
// The drawing area inside the sunken border, in pixels at the original size.
const areaWidth = windowDesign.pictureAreaWidth;
const foreground = 'rgb(0, 0, 0)';
const fontFamily = `"Distancia Tiempo Sans", "${windowDesign.fontFamily}", Arial, sans-serif`;
// Until the core describes a graph, the graph's name.
const initialName = windowDesign.controls.find((control) => control.kind === 'graph').text;

function cssColour(packed) {
    return packed < 0 ? foreground
                      : `rgb(${packed >> 16}, ${(packed >> 8) & 255}, ${packed & 255})`;
}

function logicalPixel(twips) {
    return Math.floor(twips / twipsPerPixel);
}

export class CanvasSurface {
    constructor(canvas) {
        this.canvas = canvas;
        this.context = canvas.getContext('2d', {alpha: false});
        this.current = {x: 0, y: 0};
        this.fit();
    }

    // Sizes the canvas's pixels to its box on the screen; true when they changed, and
    // the drawing must then be made again.
    fit() {
        const ratio = window.devicePixelRatio || 1;
        const box = this.canvas.getBoundingClientRect();
        const border = parseFloat(getComputedStyle(this.canvas).borderLeftWidth) || 0;
        const width = Math.max(1, Math.round((box.width - 2 * border) * ratio));
        const height = Math.max(1, Math.round((box.height - 2 * border) * ratio));
        if (width === this.canvas.width && height === this.canvas.height)
            return false;
        this.canvas.width = width;
        this.canvas.height = height;
        this.unit = width / areaWidth;
        this.penWidth = Math.max(1, Math.round(this.unit));
        this.clearSurface();
        return true;
    }

    // Where a logical pixel starts, in device pixels.
    device(pixel) {
        return Math.round(pixel * this.unit);
    }

    clearSurface() {
        const context = this.context;
        context.fillStyle = background;
        context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        context.font = `${fontPixels * this.unit}px ${fontFamily}`;
        context.textBaseline = 'alphabetic';
        this.ascent = context.measureText('0').fontBoundingBoxAscent;
        this.current = {x: 0, y: 0};
    }

    drawLine(x1, y1, x2, y2, colour) {
        // Through the middle of each end pixel, with square caps, so that both end
        // pixels are covered whole as on the desktop.
        const middle = this.penWidth / 2;
        const context = this.context;
        this.current = {x: logicalPixel(x2), y: logicalPixel(y2)};
        context.strokeStyle = cssColour(colour);
        context.lineWidth = this.penWidth;
        context.lineCap = 'square';
        context.beginPath();
        context.moveTo(this.device(logicalPixel(x1)) + middle, this.device(logicalPixel(y1)) + middle);
        context.lineTo(this.device(this.current.x) + middle, this.device(this.current.y) + middle);
        context.stroke();
    }

    moveTo(x, y) {
        this.current = {x: logicalPixel(x), y: logicalPixel(y)};
    }

    plotPoint(x, y, colour) {
        this.current = {x: logicalPixel(x), y: logicalPixel(y)};
        this.context.fillStyle = cssColour(colour);
        this.context.fillRect(this.device(this.current.x), this.device(this.current.y),
                              this.penWidth, this.penWidth);
    }

    printAtCurrent(text) {
        this.context.fillStyle = foreground;
        this.context.fillText(text, this.device(this.current.x),
                              this.device(this.current.y) + this.ascent);
    }

    setDescription(text) {
        this.canvas.setAttribute('aria-label', text || initialName);
    }
}
