// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The windows as the design draws them, in twips, written out again for the tests: the program
// reads its own table, and the tests hold it to this one.
export const pixels = (twips) => Math.floor((twips + 7) / 15);

const pageRows = [
    [[600, 4455, 495]],
    [[480, 5535, 495], [1080, 5415, 255], [1440, 5895, 255], [1800, 5895, 495], [2400, 5055, 495],
        [3000, 5655, 255], [3360, 5175, 495], [3960, 5655, 495], [4560, 4815, 495],
        [5160, 5055, 495]],
    [[480, 6255, 495], [1080, 5175, 255], [1440, 5415, 495], [2040, 6135, 495], [2640, 6135, 495],
        [3240, 5895, 255], [3600, 6255, 255], [3960, 5895, 495], [4560, 5055, 255],
        [4920, 6255, 735], [5760, 5655, 495]],
    [[480, 6015, 255], [840, 6015, 495], [1440, 5535, 255], [1800, 4935, 495], [2400, 5415, 495],
        [3000, 5655, 495], [3600, 6015, 495], [4200, 6015, 495], [4800, 5535, 495],
        [5400, 6135, 495], [6000, 5895, 495], [6600, 4935, 495]],
    [[480, 4215, 255], [840, 4935, 495], [1440, 4815, 495], [2040, 5655, 495], [2640, 4935, 495],
        [3240, 5655, 495], [3840, 4695, 495], [4440, 5415, 495]],
    [[480, 5655, 495], [1080, 5175, 495]],
    [[480, 5175, 495], [1080, 5535, 495], [1680, 5655, 255], [2160, 5535, 495], [2760, 4575, 255]],
];
const pagePlaces = [[510, 570], [720, 570], [945, 570], [1170, 810], [1395, 810], [1620, 810],
    [1845, 1035]];

function page(index) {
    const rows = pageRows[index];
    const controls = { Label1: [720, 120, 5415, 375] };
    rows.forEach(([top, width, height], row) => {
        controls[`Check${row + 1}`] = [120, top, 255, 255];
        controls[`Label${row + 2}`] = [480, top, width, height];
    });
    controls.Cmd1 = [5880, 6720, 855, 375];
    return {
        name: `Form${index + 1}`,
        title: "Evaluate yourself",
        client: [...pagePlaces[index], 6885, 7200],
        controls,
        boxes: rows.length,
        tabOrder: [...rows.map((_, row) => `Check${row + 1}`), "Cmd1"],
    };
}

export const startWindow = {
    name: "Form0",
    title: "Evaluate yourself",
    client: [3165, 3120, 4680, 3735],
    controls: {
        Picture2: [600, 0, 495, 495], Picture3: [3600, 0, 495, 495],
        Label7: [1200, 120, 2280, 255], Label1: [1020, 600, 2535, 255],
        Label2: [560, 795, 3615, 495], Label3: [2100, 1200, 495, 255],
        Picture1: [1520, 1440, 1560, 495], Label8: [840, 2040, 1575, 255],
        Label5: [2640, 2040, 1095, 255], Label6: [1920, 2400, 855, 255],
        Label4: [1320, 2640, 1935, 255], Command1: [1320, 3120, 2055, 495],
    },
    tabOrder: ["Command1", "Picture1", "Picture2", "Picture3"],
};

export const pages = pageRows.map((_, index) => page(index));

export const resultWindow = {
    name: "Form8",
    title: "Your result",
    client: [2055, 1035, 4680, 3195],
    controls: {
        Label2: [240, 360, 4335, 495], Text1: [2040, 840, 615, 555],
        Label3: [600, 1560, 3495, 855], Cmd2: [240, 2640, 855, 375], Cmd1: [3600, 2640, 855, 375],
    },
    tabOrder: ["Cmd2", "Cmd1", "Text1"],
};

export const allWindows = [startWindow, ...pages, resultWindow];

// What a page's Next leads to for each number of ticked boxes: the next page, or the level.
export function outcome(stage, ticks) {
    const all = pages[stage - 1].boxes;
    const rules = {
        1: () => (ticks === 0 ? "0" : null),
        2: () => (ticks < 10 ? "0+" : null),
        3: () => (ticks < 3 ? "1" : ticks < 11 ? "1+" : null),
        4: () => (ticks < 3 ? "2" : ticks < 12 ? "2+" : null),
        5: () => (ticks < 3 ? "3" : ticks < 8 ? "3+" : null),
        6: () => (ticks < 2 ? "4" : null),
        7: () => (ticks < 5 ? "4+" : "5"),
    };
    const result = rules[stage]();
    if (result === null && ticks !== all) {
        throw new Error(`no rule for ${ticks} of ${all} on page ${stage}`);
    }
    return result === null ? { next: `Form${stage + 1}` } : { level: result };
}
