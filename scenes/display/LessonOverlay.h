/*
 * Adds the lesson overlay and its Guide to the scene under `root`.
 */
#pragma once

class Object;

void BuildLessonOverlay(Object& root);
