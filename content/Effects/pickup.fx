// The badge of a bonus: its colour is added, and its alpha darkens what lies behind. By its name it is drawn
// after the light_ effects, so that no fire hides it.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    color texture
    alpha texture
