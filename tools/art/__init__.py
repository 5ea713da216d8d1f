"""The art pipeline: the drawing kit that sources use, and the builder that packs their pictures."""
