/*
 * Declares the builder of the tip panel, which returns its root.
 */
#pragma once

class Object;

Object& BuildTipPanel(Object& parent);
