#pragma once

// Internal: the numbers the simulation is tuned with, for items 0.3–0.6 m
// across stepped at 50 Hz.

namespace engine::tuning {

// Collision margin. Hulls are shrunk by it first, so the rounded surface
// Bullet collides with lies on the mesh: resting items touch without gaps
// (only corners are rounded, by under a centimetre). Resting contacts then
// stay within the margin, where Bullet's distance query is cheap; at 0.01 a
// settling pile needs the costly penetration solver and steps 15% slower.
inline constexpr float kMargin = 0.02f;
// A hull is never shrunk by more than this fraction of its inner radius.
inline constexpr float kShrinkClamp = 0.25f;
// Hulls with more vertices are reduced to the extreme points in a fixed set of
// directions (at most this many).
inline constexpr int kMaxHullPoints = 32;
// Degenerate meshes get a box at least this size on every axis.
inline constexpr float kFallbackBoxSize = 0.1f;

inline constexpr int kSolverIterations = 10;
inline constexpr float kFriction = 0.6f;
inline constexpr float kRestitution = 0.0f;

// A body that moves slower than this (m/s, rad/s) for kSleepTime seconds may
// sleep, and a pile sleeps once all of it may. Lower thresholds keep a
// 120-item pile awake for good: somewhere in it an item always rocks or
// creeps a little. These (near Bullet's own defaults, with a shorter wait)
// put such piles to sleep 7–10 s after the drop.
inline constexpr float kSleepLinear = 0.25f;
inline constexpr float kSleepAngular = 0.8f;
inline constexpr float kSleepTime = 0.5f;

// How far around a removed or moved body others are woken.
inline constexpr float kWakeReach = 0.02f;

}  // namespace engine::tuning
