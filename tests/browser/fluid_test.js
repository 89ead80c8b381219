// Each fluid CSS button (a set a folder: buttons.html, buttons.css, buttons.json and the
// anti-aliased PNGs of the same button) in Chromium:
// - in every state it has the PNG's size (the height within 1 px, the width within 1 px and
//   however far the browser's measure of the caption differs from the program's, which
//   buttons.json gives as the width less twice the caption's left) and differs from it by at
//   most 8 a channel on average outside the caption's box (both laid over grey);
// - with the root font size at 200 % and with a caption three times as long the button grew and
//   neither it nor its caption clips (scroll sizes within client sizes);
// - a <button disabled> looks as the [aria-disabled="true"] link does, both with the default
//   cursor; with forced colours every button has a visible border; Tab gives a focus ring of at
//   least 2 px with 3:1 contrast against the page;
// - on a page of hostile element rules (span, a, button, td > *, * { box-sizing }) the buttons,
//   as links and as <button>s, keep their pixels within 2 on average of a clean page and take
//   the page's margins;
// - axe-core finds no serious or critical violation on the set's page, the clean page or the
//   hostile one.
// Every figure is printed.
// Usage: node fluid_test.js SETS_FOLDER.
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];
const axe = path.join(__dirname, 'node_modules', 'axe-core', 'axe.min.js');
const shots = process.env.FLUID_TEST_SHOTS;
const caption = 'Sign up';

// The mean and largest difference a channel of two PNGs (data URLs) over grey, over the pixels
// the first covers outside a box (device pixels), and their sizes.
async function compare(page, png, shot, box = { x0: 0, x1: 0, y0: 0, y1: 0 }) {
    return page.evaluate(async ({ png, shot, box }) => {
        const load = src => new Promise((ok, fail) => {
            const img = new Image();
            img.onload = () => ok(img);
            img.onerror = () => fail(new Error('cannot load an image'));
            img.src = src;
        });
        const a = await load(png), b = await load(shot);
        const w = a.naturalWidth, h = a.naturalHeight;
        // A shot wider than the PNG (the browser's caption is wider) is stretched in the middle:
        // its right half is compared with the PNG's right half.
        const shift = Math.max(0, b.naturalWidth - w);
        const pixels = (img, grey) => {
            const c = document.createElement('canvas');
            c.width = w + shift; c.height = h;
            const g = c.getContext('2d');
            if (grey) { g.fillStyle = '#808080'; g.fillRect(0, 0, w, h); }
            g.drawImage(img, 0, 0);
            return g.getImageData(0, 0, w + shift, h).data;
        };
        const p = pixels(a, true), q = pixels(b, true), alpha = pixels(a, false);
        const row = w + shift;
        let sum = 0, n = 0, most = 0;
        for (let y = 0; y < h; ++y)
            for (let x = 0; x < w; ++x) {
                const xs = x < w / 2 ? x : x + shift;
                if (xs >= box.x0 && xs < box.x1 && y >= box.y0 && y < box.y1) continue;
                const i = (y * row + x) * 4, j = (y * row + xs) * 4;
                if (alpha[i + 3] === 0) continue;
                for (let k = 0; k < 3; ++k) {
                    const d = Math.abs(p[i + k] - q[j + k]);
                    sum += d;
                    most = Math.max(most, d);
                }
                n += 3;
            }
        return { mean: n ? sum / n : 0, most, n: n / 3, size: [b.naturalWidth, b.naturalHeight], png: [w, h] };
    }, { png, shot, box });
}

// The margins of the soft shadow (the outer box shadow) around a button: twice its blur and its
// spread, less its offset that way.
const shadowMargins = e => {
    const value = getComputedStyle(e).boxShadow;
    const shadows = value === 'none' ? [] : value.split(/,(?![^(]*\))/);
    const outer = shadows.find(v => !/\binset\b/.test(v));
    if (!outer) return { left: 0, top: 0, right: 0, bottom: 0 };
    const [x, y, blur, spread] = outer.replace(/rgba?\([^)]*\)/, '').match(/-?[\d.]+px/g).map(parseFloat);
    const reach = 2 * blur + spread;
    return { left: Math.max(0, reach - x), top: Math.max(0, reach - y), right: Math.max(0, reach + x), bottom: Math.max(0, reach + y) };
};

// A screenshot of an element and the margins around it, as a data URL; the box is drawn on whole
// pixels wherever the page's text puts it.
async function shotOf(page, locator, m, name) {
    const at = await locator.boundingBox();
    const bytes = await page.screenshot({
        omitBackground: true,
        clip: { x: Math.round(at.x) - m.left, y: Math.round(at.y) - m.top,
                width: Math.round(at.width) + m.left + m.right, height: Math.round(at.height) + m.top + m.bottom } });
    if (shots) fs.writeFileSync(path.join(shots, name + '.png'), bytes);
    return 'data:image/png;base64,' + bytes.toString('base64');
}

// The contrast ratio of two colours given as rgb()/rgba() text.
function contrast(a, b) {
    const lum = c => {
        const [r, g, bl] = c.match(/[\d.]+/g).slice(0, 3).map(v => {
            const s = parseFloat(v) / 255;
            return s <= 0.03928 ? s / 12.92 : Math.pow((s + 0.055) / 1.055, 2.4);
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

// A page of the set's style sheet with the button as a link and as a <button> in a table,
// with or without hostile rules for the elements it is made of. The cells lay the buttons out
// on whole pixels (a line's half pixels would move the text by a pixel against the clean page).
const hostileRules = `
* { box-sizing: content-box; }
span { letter-spacing: .2em; word-spacing: 1em; text-transform: uppercase; line-height: 3;
       font: italic 20px serif; padding: 4px; margin: 3px; border: 1px solid red; display: inline; }
a { color: red; text-decoration: underline wavy; padding: 9px; font-weight: 100; line-height: 2;
    letter-spacing: 2px; background: yellow; }
button { font: 12px serif; padding: 9px; border: 3px solid red; background: yellow;
         letter-spacing: 3px; text-transform: lowercase; word-spacing: 5px; border-radius: 0; }
td > * { margin: 4px; }
td { letter-spacing: 1px; word-spacing: 2px; text-transform: capitalize; line-height: 4; font: 30px serif; }`;
const tablePage = (cls, hostile) => `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Buttons in a table</title>
<link rel="stylesheet" href="buttons.css">
<style>body { margin: 16px; } td { padding: 24px; display: flex; align-items: flex-start; }${hostile ? hostileRules : ''}</style></head>
<body><main><table><tr>
<td><a class="tessaro ${cls}" id="link" href="#here"><span>${caption}</span></a></td>
<td><button class="tessaro ${cls}" id="button" type="button"><span>${caption}</span></button></td>
</tr></table></main></body></html>
`;

async function axeProblems(page) {
    await page.addScriptTag({ path: axe });
    const result = await page.evaluate(() => window.axe.run(document));
    return result.violations.filter(v => v.impact === 'serious' || v.impact === 'critical')
        .map(v => `${v.impact} ${v.id} at ${v.nodes.map(n => n.target.join(' ')).join('; ')}`);
}

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    const context = await browser.newContext({ viewport: { width: 800, height: 400 } });
    const forced = await browser.newContext({ viewport: { width: 800, height: 400 }, forcedColors: 'active' });
    const page = await context.newPage();
    const forcedPage = await forced.newPage();
    let failures = 0, checks = 0;
    const report = (name, problems, figures) => {
        ++checks;
        if (problems.length) {
            ++failures;
            console.log(`FAIL ${name}: ${problems.join('; ')} (${figures})`);
        } else {
            console.log(`ok   ${name}: ${figures}`);
        }
    };
    for (const set of fs.readdirSync(sets).sort()) {
        const folder = path.join(sets, set);
        const manifest = JSON.parse(fs.readFileSync(path.join(folder, 'buttons.json'), 'utf8'));
        const design = manifest.buttons[0].design;
        const programCaption = design.width - 2 * design['text-left'];
        const open = async () => {
            await page.goto('file://' + path.join(folder, 'buttons.html'));
            return page.locator('.tessaro').first();
        };
        let button = await open();
        const cls = await button.evaluate(e => [...e.classList].find(c => c !== 'tessaro'));
        const margins = await button.evaluate(shadowMargins);
        await button.evaluate((e, m) => {
            e.style.position = 'fixed'; e.style.left = (8 + m.left) + 'px'; e.style.top = (8 + m.top) + 'px';
            document.body.style.visibility = 'hidden'; e.style.visibility = 'visible';
        }, margins);
        // The image's size and pixels, state by state.
        for (const state of ['normal', 'hover', 'pressed', 'disabled']) {
            await page.mouse.move(799, 399);
            await page.mouse.up();
            if (state === 'disabled')
                await button.evaluate(e => { e.removeAttribute('href'); e.setAttribute('role', 'link'); e.setAttribute('aria-disabled', 'true'); });
            if (state === 'hover' || state === 'pressed') await button.hover();
            if (state === 'pressed') await page.mouse.down();
            const box = await button.evaluate((e, m) => {
                const r = e.getBoundingClientRect(), t = e.querySelector('span').getBoundingClientRect();
                const shadow = (getComputedStyle(e).textShadow.match(/-?[\d.]+px/g) || []).map(v => Math.abs(parseFloat(v)));
                const grow = 2 + Math.max(0, ...shadow);
                return { x0: Math.floor(t.left - r.left + m.left - grow), x1: Math.ceil(t.right - r.left + m.left + grow),
                         y0: Math.floor(t.top - r.top + m.top - grow), y1: Math.ceil(t.bottom - r.top + m.top + grow),
                         caption: t.width };
            }, margins);
            const shot = await shotOf(page, button, margins, `${set}-${state}`);
            const file = path.join(folder, 'pill' + (state === 'normal' ? '' : '-' + state) + '.png');
            const png = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
            const result = await compare(page, png, shot, box);
            const slack = 1 + Math.abs(box.caption - programCaption);
            const problems = [];
            if (Math.abs(result.size[0] - result.png[0]) > slack)
                problems.push(`width ${result.size[0]} against the PNG's ${result.png[0]} (allowed ${slack.toFixed(2)})`);
            if (Math.abs(result.size[1] - result.png[1]) > 1)
                problems.push(`height ${result.size[1]} against the PNG's ${result.png[1]}`);
            if (!(result.mean <= 8)) problems.push(`mean difference ${result.mean.toFixed(2)} over ${result.n} pixels, more than 8`);
            report(`${set} ${state}`, problems,
                   `size ${result.size} against ${result.png}, mean difference ${result.mean.toFixed(2)}`);
        }
        // Growing with the text: the root font size at 200 %, and a caption three times as long.
        button = await open();
        const measure = () => button.evaluate(e => {
            const t = e.querySelector('span');
            return { w: e.getBoundingClientRect().width, h: e.getBoundingClientRect().height,
                     clips: [e, t].filter(x => x.scrollWidth > x.clientWidth || x.scrollHeight > x.clientHeight).length };
        });
        const before = await measure();
        for (const [how, change] of [
            ['root font size 200%', () => button.evaluate(() => { document.documentElement.style.fontSize = '200%'; })],
            ['caption three times as long', () => button.evaluate((e, c) => { e.querySelector('span').textContent = [c, c, c].join(' '); }, caption)],
        ]) {
            button = await open();
            await change();
            const after = await measure();
            const problems = [];
            if (after.clips) problems.push('clips');
            if (!(after.w > before.w)) problems.push(`width ${after.w} did not grow from ${before.w}`);
            if (how.startsWith('root') && !(after.h > before.h)) problems.push(`height ${after.h} did not grow from ${before.h}`);
            report(`${set} ${how}`, problems, `${before.w} x ${before.h} to ${after.w} x ${after.h}`);
        }
        // <button disabled> against the aria-disabled link.
        await page.goto('file://' + path.join(folder, 'buttons.html'));
        await page.evaluate(cls => {
            // Each on whole pixels, away from the other and its soft shadow, alone on the page.
            document.querySelector('h1').remove();
            document.querySelector('nav').innerHTML =
                `<button class="tessaro ${cls}" type="button" disabled id="b" style="position: fixed; left: 40px; top: 40px"><span>Sign up</span></button>` +
                `<a class="tessaro ${cls}" role="link" aria-disabled="true" id="a" style="position: fixed; left: 40px; top: 200px"><span>Sign up</span></a>`;
        }, cls);
        {
            const m = await page.locator('#b').evaluate(shadowMargins);
            const b = await shotOf(page, page.locator('#b'), m, `${set}-button-disabled`);
            const a = await shotOf(page, page.locator('#a'), m, `${set}-aria-disabled`);
            const result = await compare(page, a, b);
            const cursors = await page.evaluate(() => ['#a', '#b'].map(s => getComputedStyle(document.querySelector(s)).cursor));
            const problems = [];
            if (result.size.join() !== result.png.join()) problems.push(`size ${result.size} against ${result.png}`);
            if (!(result.mean <= 1)) problems.push(`mean difference ${result.mean.toFixed(2)}`);
            if (cursors.some(c => c !== 'default')) problems.push(`cursors ${cursors}`);
            report(`${set} <button disabled>`, problems, `mean difference ${result.mean.toFixed(2)}, cursors ${cursors}`);
        }
        // Forced colours: a visible border on every button.
        await forcedPage.goto('file://' + path.join(folder, 'buttons.html'));
        {
            const borders = await forcedPage.evaluate(() => [...document.querySelectorAll('.tessaro')].map(e => {
                const s = getComputedStyle(e);
                return { width: parseFloat(s.borderTopWidth), style: s.borderTopStyle, colour: s.borderTopColor, back: getComputedStyle(document.body).backgroundColor };
            }));
            const problems = borders.filter(b => !(b.width >= 1) || b.style === 'none' || b.colour === b.back)
                .map(b => `border ${b.width}px ${b.style} ${b.colour}`);
            if (!borders.length) problems.push('no button');
            report(`${set} forced colours`, problems, borders.map(b => `${b.width}px ${b.style} ${b.colour}`).join(', '));
        }
        // Tab: a focus ring of at least 2 px, 3:1 against the page, drawn around the box.
        button = await open();
        {
            const m = { left: 6, top: 6, right: 6, bottom: 6 };
            const plain = await shotOf(page, button, m, `${set}-unfocused`);
            await page.keyboard.press('Tab');
            const ring = await button.evaluate(e => {
                const s = getComputedStyle(e);
                let back = getComputedStyle(document.body).backgroundColor;
                if (/rgba\(0, 0, 0, 0\)|transparent/.test(back)) back = 'rgb(255, 255, 255)';
                return { focused: document.activeElement === e, width: parseFloat(s.outlineWidth), style: s.outlineStyle,
                         offset: parseFloat(s.outlineOffset), colour: s.outlineColor, back };
            });
            const focused = await shotOf(page, button, m, `${set}-focused`);
            // The pixels around the box that the ring changed: at least a ring 2 px wide.
            const band = await page.evaluate(async ({ a, b }) => {
                const load = src => new Promise(ok => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
                const [x, y] = [await load(a), await load(b)];
                const w = x.naturalWidth, h = x.naturalHeight;
                const data = img => { const c = document.createElement('canvas'); c.width = w; c.height = h;
                    const g = c.getContext('2d'); g.fillStyle = '#fff'; g.fillRect(0, 0, w, h); g.drawImage(img, 0, 0); return g.getImageData(0, 0, w, h).data; };
                const p = data(x), q = data(y);
                let changed = 0;
                for (let yy = 0; yy < h; ++yy)
                    for (let xx = 0; xx < w; ++xx) {
                        if (xx >= 6 && xx < w - 6 && yy >= 6 && yy < h - 6) continue;
                        const i = (yy * w + xx) * 4;
                        if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 60) ++changed;
                    }
                // A ring 2 px wide around the box, less what round corners take.
                return { changed, all: Math.round(0.85 * 2 * 2 * (w + h - 24)) };
            }, { a: plain, b: focused });
            const ratio = contrast(ring.colour, ring.back);
            const problems = [];
            if (!ring.focused) problems.push('Tab did not focus the button');
            if (!(ring.width >= 2) || ring.style === 'none') problems.push(`outline ${ring.width}px ${ring.style}`);
            if (ratio < 3) problems.push(`contrast ${ratio.toFixed(2)} against the page`);
            if (band.changed < band.all) problems.push(`the ring changes ${band.changed} pixels around the box, fewer than the ${band.all} of a ring 2 px wide`);
            report(`${set} focus ring`, problems,
                   `${ring.width}px ${ring.style} ${ring.colour}, contrast ${ratio.toFixed(2)}, shown on ${band.changed} of ${band.all}`);
        }
        // A hostile page against a clean one.
        fs.writeFileSync(path.join(folder, 'clean.html'), tablePage(cls, false));
        fs.writeFileSync(path.join(folder, 'hostile.html'), tablePage(cls, true));
        const looks = {};
        for (const kind of ['clean', 'hostile']) {
            await page.goto('file://' + path.join(folder, kind + '.html'));
            looks[kind] = {};
            for (const id of ['link', 'button']) {
                const e = page.locator('#' + id);
                const m = await e.evaluate(shadowMargins);
                looks[kind][id] = { shot: await shotOf(page, e, m, `${set}-${kind}-${id}`),
                                    margin: await e.evaluate(x => getComputedStyle(x).marginTop) };
            }
        }
        for (const id of ['link', 'button']) {
            const result = await compare(page, looks.clean[id].shot, looks.hostile[id].shot);
            const problems = [];
            if (result.size.join() !== result.png.join()) problems.push(`size ${result.size} against the clean page's ${result.png}`);
            if (!(result.mean <= 2)) problems.push(`mean difference ${result.mean.toFixed(2)} from the clean page`);
            if (looks.hostile[id].margin !== '4px') problems.push(`margin ${looks.hostile[id].margin}, not the page's 4px`);
            report(`${set} hostile page (${id})`, problems,
                   `mean difference ${result.mean.toFixed(2)}, largest ${result.most}, margin ${looks.hostile[id].margin}`);
        }
        // axe-core on every page.
        for (const file of ['buttons.html', 'clean.html', 'hostile.html']) {
            await page.goto('file://' + path.join(folder, file));
            const problems = await axeProblems(page);
            report(`${set} axe ${file}`, problems, `${problems.length} serious or critical`);
        }
    }
    await browser.close();
    console.log(`${checks} checks, ${failures} failed`);
    process.exit(failures || checks === 0 ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
