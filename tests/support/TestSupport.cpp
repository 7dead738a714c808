// Anchor of the test support library; the fixtures and peers live beside it.
