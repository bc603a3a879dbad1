// A scar on the planet: its alpha chars the ground, and its colour glows on top. By its name it is drawn before
// the fire that made it.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    color texture
    alpha texture
    filter linear
