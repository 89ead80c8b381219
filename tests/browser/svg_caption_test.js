// Each SVG's caption centred in Chromium and librsvg: the columns where the drawing with the
// caption differs from the drawing without it (its ink, the shadow line's and the line's) are
// centred on the lines' x (the centre of the caption's box), within 1 px; a right-to-left
// caption says direction="rtl". Every figure is printed.
// Usage: node svg_caption_test.js SETS_FOLDER (NAME.svg, NAME.bare.svg without its text and,
// where librsvg drew them, NAME.rsvg.png and NAME.bare.rsvg.png).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];
(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    const page = await browser.newPage();
    let failures = 0, compared = 0;
    const files = fs.readdirSync(sets).filter(f => f.endsWith('.svg') && !f.endsWith('.bare.svg')).sort();
    for (const file of files) {
        const base = file.slice(0, -4);
        const svg = fs.readFileSync(path.join(sets, file), 'utf8');
        const bare = fs.readFileSync(path.join(sets, base + '.bare.svg'), 'utf8');
        const uri = text => 'data:image/svg+xml;base64,' + Buffer.from(text).toString('base64');
        const png = f => 'data:image/png;base64,' + fs.readFileSync(path.join(sets, f)).toString('base64');
        const rtl = /direction="rtl"/.test(svg);
        const wantRtl = /^(arabic|hebrew)/.test(base);
        // The lines' x: the shadow's and the line's, their middle.
        const xs = [...svg.matchAll(/<text x="([0-9.]+)"/g)].map(m => +m[1]);
        const centre = (Math.min(...xs) + Math.max(...xs)) / 2;
        const drawings = [['chromium', uri(svg), uri(bare)]];
        if (fs.existsSync(path.join(sets, base + '.rsvg.png')))
            drawings.push(['rsvg', png(base + '.rsvg.png'), png(base + '.bare.rsvg.png')]);
        for (const [renderer, withText, without] of drawings) {
            const ink = await page.evaluate(async ({ withText, without }) => {
                const load = src => new Promise((ok, fail) => {
                    const img = new Image();
                    img.onload = () => ok(img);
                    img.onerror = () => fail(new Error('cannot load ' + src.slice(0, 40)));
                    img.src = src;
                });
                const a = await load(withText), b = await load(without);
                const w = a.naturalWidth, h = a.naturalHeight;
                const pixels = img => {
                    const c = document.createElement('canvas');
                    c.width = w; c.height = h;
                    const g = c.getContext('2d');
                    g.drawImage(img, 0, 0, w, h);
                    return g.getImageData(0, 0, w, h).data;
                };
                const p = pixels(a), q = pixels(b);
                let left = w, right = -1;
                for (let y = 0; y < h; ++y)
                    for (let x = 0; x < w; ++x) {
                        const i = (y * w + x) * 4;
                        const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
                        if (d > 64) { left = Math.min(left, x); right = Math.max(right, x); }
                    }
                return { left, right };
            }, { withText, without });
            ++compared;
            const inkCentre = (ink.left + ink.right + 1) / 2;
            const off = inkCentre - centre;
            const problems = [];
            if (ink.right < 0) problems.push('no caption drawn');
            if (Math.abs(off) > 1) problems.push(`ink centred at ${inkCentre.toFixed(2)}, ${off.toFixed(2)} px from ${centre.toFixed(2)}`);
            if (rtl !== wantRtl) problems.push(wantRtl ? 'no direction="rtl"' : 'direction="rtl" on a left-to-right caption');
            if (problems.length) {
                ++failures;
                console.log(`FAIL ${base} (${renderer}): ${problems.join('; ')}`);
            } else {
                console.log(`ok   ${base} (${renderer}): ink ${ink.left}-${ink.right}, ${off.toFixed(2)} px from the centre`);
            }
        }
    }
    await browser.close();
    console.log(`${compared} compared, ${failures} failed`);
    process.exit(failures || !compared ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
