// The world map (UIFormConst::WorldMap, opened with {0}) shows the chapters of one difficulty and moves the hook to
// another chapter. These are its rules that need no widgets.
#pragma once

struct S_LevelNode;

enum class ChapterCloud { None, Thin, Thick };

// Whether the chapter at a position (from 1) of a difficulty has been reached.
bool IsChapterReached(const S_LevelNode& progress, int difficulty, int position);
// The cloud over it: thin just ahead of the player, thick further on.
ChapterCloud CloudOver(const S_LevelNode& progress, int difficulty, int position);
// The difficulty that the map opens on: the hook's, or the last one for a hook beyond it.
int ShownDifficulty(const S_LevelNode& progress);
// How far the map of a difficulty is scrolled when it is shown, from 0 to 1.
float WorldMapScroll(const S_LevelNode& progress, int difficulty);
