"""Bakes the text sources below content/ into the files the game loads (see docs/content.md)."""
