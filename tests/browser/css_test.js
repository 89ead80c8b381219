// Each CSS button against the anti-aliased PNG of the same button, in Chromium: buttons.html
// opened at device pixel ratio 1 and 2, each state brought about as a reader would (the pointer
// over it, pressing it, aria-disabled), the button's pixels taken from the screen. Each must
// have the image's size, differ from it by at most 8 a channel on average over the shape outside
// the caption's box (both laid over grey), and carry its caption as real text, lines as lines.
// Every figure is printed.
//
// Two looks are held to more: Rounded Ends with a flat bevel on a button twice as high as its
// caption line ("Two lines"), where the image's inner rings end on whole pixels in steps while
// the browser smooths the rings' inner edge, and the image's lit side turns into the shaded
// bottom ring by ring. It is held to 9 (measured up to 8.4; every other look at most 6.2).
// And Rounded Ends with an outline on that button, which shows the same steps at the outline's inner edge
// too, where a light outline meets the darker rings: held to 10 (measured up to 9.2; 4.3 at 2x).
// The looks beyond the bevel (corner radius, outline, face gradient, soft shadow, blurred
// caption shadow, state colours) are held to the same figures; a soft shadow's margins are
// taken with the button, as the image has them.
// Usage: node css_test.js SETS_FOLDER (one folder a look and caption, each with buttons.html,
// buttons.css and NAME[-state].png / NAME[-state]@2x.png).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];
const limitFor = look => {
    if (/^rounded-ends-[a-z]+\.outline\.two$/.test(look)) return 10;
    return look.startsWith('rounded-ends-flat.') ? 9 : 8;
};
const captions = { pill: 'Sign up', two: 'Two\nlines' };

// The mean difference a channel between two PNGs (data URLs) over grey, over the pixels the
// image covers outside a box (in device pixels).
async function compare(page, png, shot, box) {
    return page.evaluate(async ({ png, shot, box }) => {
        const load = src => new Promise((ok, fail) => {
            const img = new Image();
            img.onload = () => ok(img);
            img.onerror = () => fail(new Error('cannot load an image'));
            img.src = src;
        });
        const a = await load(png), b = await load(shot);
        const w = a.naturalWidth, h = a.naturalHeight;
        const pixels = (img, grey) => {
            const c = document.createElement('canvas');
            c.width = w; c.height = h;
            const g = c.getContext('2d');
            if (grey) { g.fillStyle = '#808080'; g.fillRect(0, 0, w, h); }
            g.drawImage(img, 0, 0);
            return g.getImageData(0, 0, w, h).data;
        };
        const p = pixels(a, true), q = pixels(b, true), alpha = pixels(a, false);
        let sum = 0, n = 0;
        for (let y = 0; y < h; ++y)
            for (let x = 0; x < w; ++x) {
                if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) continue;
                const i = (y * w + x) * 4;
                if (alpha[i + 3] === 0) continue;
                sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
                n += 3;
            }
        return { mean: n ? sum / n : 0, n: n / 3, size: [b.naturalWidth, b.naturalHeight], png: [w, h] };
    }, { png, shot, box });
}

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    let failures = 0, compared = 0;
    for (const scale of [1, 2]) {
        const context = await browser.newContext({ deviceScaleFactor: scale, viewport: { width: 400, height: 200 } });
        const page = await context.newPage();
        for (const look of fs.readdirSync(sets).sort()) {
            const folder = path.join(sets, look);
            const base = look.split('.').pop();
            await page.goto('file://' + path.join(folder, 'buttons.html'));
            const button = page.locator('.tessaro').first();
            // The margins of the image around the button: as far as the soft shadow (the outer
            // box shadow) reaches, twice its blur and its spread, less its offset that way.
            const margins = await button.evaluate(e => {
                const value = getComputedStyle(e).boxShadow;
                const shadows = value === 'none' ? [] : value.split(/,(?![^(]*\))/);
                const outer = shadows.find(v => !/\binset\b/.test(v));
                if (!outer) return { left: 0, top: 0, right: 0, bottom: 0 };
                const [x, y, blur, spread] = outer.replace(/rgba?\([^)]*\)/, '').match(/-?[\d.]+px/g).map(parseFloat);
                const reach = 2 * blur + spread;
                return { left: Math.max(0, reach - x), top: Math.max(0, reach - y), right: Math.max(0, reach + x), bottom: Math.max(0, reach + y) };
            });
            // On whole pixels, wherever the page's text put it, and alone on the screen.
            await button.evaluate((e, m) => {
                e.style.position = 'fixed'; e.style.left = (8 + m.left) + 'px'; e.style.top = (8 + m.top) + 'px';
                document.body.style.visibility = 'hidden'; e.style.visibility = 'visible';
            }, margins);
            const text = await button.evaluate(e => e.textContent);
            for (const state of ['normal', 'hover', 'pressed', 'disabled']) {
                const name = `${look} ${state} @${scale}x`;
                await page.mouse.move(399, 199);
                await page.mouse.up();
                if (state === 'disabled')
                    await button.evaluate(e => { e.removeAttribute('href'); e.setAttribute('aria-disabled', 'true'); });
                if (state === 'hover' || state === 'pressed') await button.hover();
                if (state === 'pressed') await page.mouse.down();
                // The caption's box in the button, widened by its shadow and a pixel of smoothing.
                const box = await button.evaluate((e, { scale, m }) => {
                    const r = e.getBoundingClientRect(), t = e.querySelector('span').getBoundingClientRect();
                    const shadow = (getComputedStyle(e.querySelector('span')).textShadow.match(/-?[\d.]+px/g) || [])
                        .map(v => Math.abs(parseFloat(v)));
                    const grow = 2 + Math.max(0, ...shadow);
                    return { x0: Math.floor((t.left - r.left + m.left - grow) * scale), x1: Math.ceil((t.right - r.left + m.left + grow) * scale),
                             y0: Math.floor((t.top - r.top + m.top - grow) * scale), y1: Math.ceil((t.bottom - r.top + m.top + grow) * scale) };
                }, { scale, m: margins });
                // The button and the margins around it.
                const at = await button.boundingBox();
                const shotBytes = await page.screenshot({
                    omitBackground: true,
                    clip: { x: at.x - margins.left, y: at.y - margins.top,
                            width: at.width + margins.left + margins.right, height: at.height + margins.top + margins.bottom } });
                // CSS_TEST_SHOTS=DIR keeps each screenshot, to look at beside its PNG.
                if (process.env.CSS_TEST_SHOTS)
                    fs.writeFileSync(path.join(process.env.CSS_TEST_SHOTS, `${look}-${state}@${scale}x.png`), shotBytes);
                const shot = 'data:image/png;base64,' + shotBytes.toString('base64');
                const file = path.join(folder, base + (state === 'normal' ? '' : '-' + state) + (scale === 1 ? '' : '@2x') + '.png');
                const png = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
                const result = await compare(page, png, shot, box);
                ++compared;
                const problems = [];
                if (result.size[0] !== result.png[0] || result.size[1] !== result.png[1])
                    problems.push(`size ${result.size} against the PNG's ${result.png}`);
                if (result.mean > limitFor(look))
                    problems.push(`mean difference ${result.mean.toFixed(2)} over ${result.n} pixels, more than ${limitFor(look)}`);
                if (text !== captions[base])
                    problems.push(`text ${JSON.stringify(text)} is not ${JSON.stringify(captions[base])}`);
                if (problems.length) {
                    ++failures;
                    console.log(`FAIL ${name}: ${problems.join('; ')}`);
                } else {
                    console.log(`ok   ${name}: mean difference ${result.mean.toFixed(2)}`);
                }
            }
        }
        await context.close();
    }
    await browser.close();
    console.log(`${compared} compared, ${failures} failed`);
    process.exit(failures || compared === 0 ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
