// Each SVG against the anti-aliased PNG of the same button, in Chromium: the SVG drawn at the
// PNG's size (1x and 2x) must have its size, differ from it by little on average over the shape
// outside the caption's box (both laid over grey), and carry its caption as real text, a line an
// element. Every figure is printed.
//
// How little, for now: straight shapes match their 1x image exactly (their rings are whole
// pixels) but are not compared at 2x, where the image draws the 2x design's own pixel rings.
// Curved shapes are held to 3 a channel at 1x and with a flat bevel at 2x (measured up to 1.7
// and 2.4); with a gradient bevel at 2x the SVG is its 1x rings scaled while the image has twice
// as many rings, a colour step each, and they are held to 5 (measured up to 4.4).
// librsvg (rsvg-convert), where installed, draws each SVG at 1x and 2x too, held to the same
// figures.
// The looks beyond the bevel (corner radius, outline, face gradient, soft shadow, blurred
// caption shadow, state colours) are held to the same figures as their shape and bevel
// (measured up to 2.7 at 1x and 2.6 at 2x flat; 5.0 with a gradient bevel at 2x, Rounded Ends
// with an outline, whose rings step as the bevel's do; a straight shape's face gradient, outline
// and shadow at 1x up to 0.8).
// Usage: node svg_test.js SETS_FOLDER (one folder a look, each with NAME[-state].svg and
// NAME[-state].png / NAME[-state]@2x.png).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];
// The most mean difference allowed for a look (SHAPE-BEVEL, or SHAPE-BEVEL.FIELD for a look
// beyond the bevel) at a scale; null: not compared.
const limitFor = (look, scale) => {
    const shapeAndBevel = look.split('.')[0];
    if (shapeAndBevel.startsWith('rectangle')) return scale === 1 ? 3 : null;
    return scale === 2 && shapeAndBevel.endsWith('-gradient') ? 5 : 3;
};

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    const page = await browser.newPage();
    let failures = 0, compared = 0;
    for (const look of fs.readdirSync(sets).sort()) {
        const folder = path.join(sets, look);
        for (const file of fs.readdirSync(folder).filter(f => f.endsWith('.svg')).sort()) {
            const base = file.slice(0, -4);
            const svg = fs.readFileSync(path.join(folder, file), 'utf8');
            for (const [renderer, scale] of [['chromium', 1], ['chromium', 2], ['rsvg', 1], ['rsvg', 2]]) {
                const pngFile = path.join(folder, base + (scale === 1 ? '' : '@2x') + '.png');
                const png = 'data:image/png;base64,' + fs.readFileSync(pngFile).toString('base64');
                // librsvg's drawing of the SVG, where it was made.
                const rsvgFile = path.join(folder, base + '.rsvg' + (scale === 1 ? '' : '@2x') + '.png');
                if (renderer === 'rsvg' && !fs.existsSync(rsvgFile)) continue;
                const drawn = renderer === 'rsvg' ? 'data:image/png;base64,' + fs.readFileSync(rsvgFile).toString('base64') : null;
                const result = await page.evaluate(async ({ svg, png, scale, drawn }) => {
                    const load = src => new Promise((ok, fail) => {
                        const img = new Image();
                        img.onload = () => ok(img);
                        img.onerror = () => fail(new Error('cannot load ' + src.slice(0, 40)));
                        img.src = src;
                    });
                    // The caption's box, from the SVG's own text laid out by the browser.
                    document.body.innerHTML = svg;
                    const root = document.querySelector('svg');
                    const texts = [...root.querySelectorAll('text:not(.shadow)')].map(t => t.textContent);
                    const group = root.querySelector('text') ? root.querySelector('text').parentNode : null;
                    // In the SVG's own units, wherever the caption's group is placed in it.
                    const at = root.getBoundingClientRect();
                    const placed = group ? group.getBoundingClientRect() : null;
                    const box = placed ? { x: placed.left - at.left, y: placed.top - at.top, width: placed.width, height: placed.height }
                                       : { x: 0, y: 0, width: 0, height: 0 };
                    const width = +root.getAttribute('width'), height = +root.getAttribute('height');
                    const pngImage = await load(png);
                    const svgImage = await load(drawn || 'data:image/svg+xml;base64,' + btoa(unescape(encodeURIComponent(svg))));
                    const w = pngImage.naturalWidth, h = pngImage.naturalHeight;
                    const pixels = img => {
                        const c = document.createElement('canvas');
                        c.width = w; c.height = h;
                        const g = c.getContext('2d');
                        g.fillStyle = '#808080';
                        g.fillRect(0, 0, w, h);
                        g.drawImage(img, 0, 0, w, h);
                        return g.getImageData(0, 0, w, h).data;
                    };
                    const alphaOf = img => {
                        const c = document.createElement('canvas');
                        c.width = w; c.height = h;
                        const g = c.getContext('2d');
                        g.drawImage(img, 0, 0, w, h);
                        return g.getImageData(0, 0, w, h).data;
                    };
                    const a = pixels(pngImage), b = pixels(svgImage), alpha = alphaOf(pngImage);
                    const x0 = Math.floor((box.x - 2) * scale), x1 = Math.ceil((box.x + box.width + 2) * scale);
                    const y0 = Math.floor((box.y - 2) * scale), y1 = Math.ceil((box.y + box.height + 2) * scale);
                    let sum = 0, n = 0;
                    for (let y = 0; y < h; ++y)
                        for (let x = 0; x < w; ++x) {
                            if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
                            const i = (y * w + x) * 4;
                            if (alpha[i + 3] === 0) continue;
                            sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
                            n += 3;
                        }
                    // librsvg's image has its own size; Chromium's is the SVG's size at the scale.
                    const size = drawn ? [svgImage.naturalWidth, svgImage.naturalHeight] : [width * scale, height * scale];
                    return { mean: n ? sum / n : 0, n, texts, size, png: [w, h] };
                }, { svg, png, scale, drawn });
                ++compared;
                const name = `${look}/${base} @${scale}x (${renderer})`;
                const captions = { pill: ['Sign up'], two: ['Two', 'lines'] };
                const wanted = captions[base.split('-')[0]];
                const problems = [];
                if (result.size[0] !== result.png[0] || result.size[1] !== result.png[1])
                    problems.push(`size ${result.size} against the PNG's ${result.png}`);
                const limit = limitFor(look, scale);
                if (limit !== null && result.mean > limit)
                    problems.push(`mean difference ${result.mean.toFixed(2)} over ${result.n / 3} pixels, more than ${limit}`);
                if (JSON.stringify(result.texts) !== JSON.stringify(wanted))
                    problems.push(`text ${JSON.stringify(result.texts)} is not ${JSON.stringify(wanted)}`);
                if (problems.length) {
                    ++failures;
                    console.log(`FAIL ${name}: ${problems.join('; ')}`);
                } else {
                    console.log(`ok   ${name}: mean difference ${result.mean.toFixed(2)}`);
                }
            }
        }
    }
    await browser.close();
    console.log(`${compared} compared, ${failures} failed`);
    process.exit(failures || compared === 0 ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
