"""Turns the art sources into the sheets, pictures and fonts that the game loads."""
