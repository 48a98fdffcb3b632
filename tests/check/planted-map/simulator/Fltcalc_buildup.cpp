// The force build-up. Its sections:
//   contact   ground, deck and water, and the wire's pull

static float wire_pull(float contact, float length)
{
    return contact * length;
}

static void contact(void)
{
    wire_pull(1.0f, 2.0f);
}

void set_a(void)
{
    contact();
}
