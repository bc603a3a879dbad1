// Shots, glows and flashes: the texture, added as it is.
texture tex0

pass
    blend one one
    color texture
    address clamp
    filter linear
