// Light added to the picture, faded or tinted by the vertex colour.
texture tex0

pass
    color modulate
    alpha modulate
