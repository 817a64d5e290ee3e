#!/usr/bin/env python3
"""The engine's full-speed draw done with numpy, for comparison with bench/engine_bench.cpp.

10,000 samples of 1,000 values from the Continuous Normal population at its usual window size:
uniform numbers on the 32,768-step grid, the point whose cumulative interval holds each, the value
spread within its slot, half-unit cell counts, mean and SD of each sample, the means in ascending
order, the bins of the means at width 0.2 and the end-of-draw summary. numpy is given the benefit
of skipping the generator output the engine discards. Run with /usr/bin/python3 (Debian's
python3-numpy).
"""
import math
import time

import numpy as np

SAMPLES = 10_000
SIZE = 1_000


def normal_cumulative():
    # Heights of the Continuous Normal at s = 1: 174.6 design units at the peak, lowered by 4.
    pi = 3.1415926545
    factor = float(np.float32(0.0003273866))
    peak = 17500 / (39.08 * math.sqrt(2 * pi))
    heights = []
    for k in range(1, 52):
        u = 4 * (k - 1) - 100
        heights.append(int((peak * math.exp(-u * u * factor) - 4)))
    total = sum(heights)
    return np.cumsum(np.array(heights, dtype=np.float64) / total).astype(np.float32)


def draw(rng, cum):
    count = SAMPLES * SIZE
    step = np.float32(1.0) / np.float32(32767)
    u = np.minimum(rng.integers(0, 32768, count, dtype=np.int32).astype(np.float32) * step, 1)
    u2 = np.minimum(rng.integers(0, 32768, count, dtype=np.int32).astype(np.float32) * step, 1)
    point = np.searchsorted(cum, u, side="left") + 1  # first k with cum[k] >= u
    point = np.minimum(point, 51)
    x = (point - 0.5) * 0.2 - 0.2 * u2.astype(np.float64)
    first = point == 1
    if first.any():
        u3 = rng.random(first.sum())
        u4 = rng.random(first.sum())
        x[first] = np.where(u3 < 0.8, 0.1, 0.2) - 0.1 * u4
    values = np.clip(x, 0, 10).astype(np.float32).reshape(SAMPLES, SIZE)

    cells = (2.0 * values + 1).astype(np.int64)
    offsets = np.arange(SAMPLES, dtype=np.int64)[:, None] * 22
    cell_counts = np.bincount((cells + offsets).ravel(), minlength=SAMPLES * 22)
    means = values.mean(axis=1, dtype=np.float64).astype(np.float32)
    sds = values.std(axis=1, ddof=1, dtype=np.float64).astype(np.float32)
    order = np.argsort(means, kind="stable")
    sorted_means = means[order]
    bins = 1 - np.trunc(-(means.astype(np.float64) + 0.1) * 5).astype(np.int64)
    bin_counts = np.bincount(bins, minlength=203)
    summary = (means.mean(), means.std(ddof=1), sds.mean(), sds.std(ddof=1))
    return cell_counts, sorted_means, bin_counts, summary


def main():
    rng = np.random.default_rng(1)
    cum = normal_cumulative()
    draw(rng, cum)
    best = math.inf
    for _ in range(5):
        start = time.perf_counter()
        _, _, _, summary = draw(rng, cum)
        best = min(best, time.perf_counter() - start)
    print(f"numpy draw of {SAMPLES} x {SIZE}: {best * 1000:.1f} ms, "
          f"{SAMPLES * SIZE / best / 1e6:.1f} M values/s (best of 5); "
          f"mean of means {summary[0]:.3f}, SD of means {summary[1]:.4f}")


if __name__ == "__main__":
    main()
