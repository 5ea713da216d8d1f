[
  {"time": 2,  "monsterId": 13, "count": 14, "timeInterval": 0.35, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 7,  "monsterId": 16, "count": 4,  "timeInterval": 1.2,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 13, "monsterId": 13, "count": 12, "timeInterval": 0.35, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_b"]},
  {"time": 18, "monsterId": 10, "count": 7,  "timeInterval": 0.85, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1"]},
  {"time": 30, "monsterId": 34, "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 33, "monsterId": 13, "count": 21, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_a"]},
  {"time": 37, "monsterId": 9,  "count": 15, "timeInterval": 0.45, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_3"]},
  {"time": 42, "monsterId": 13, "count": 18, "timeInterval": 0.25, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 47, "monsterId": 10, "count": 8,  "timeInterval": 0.75, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 52, "monsterId": 16, "count": 5,  "timeInterval": 0.95, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1"]},
  {"time": 63, "monsterId": 34, "count": 2,  "timeInterval": 3,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 68, "monsterId": 13, "count": 34, "timeInterval": 0.25, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 70, "monsterId": 16, "count": 13, "timeInterval": 0.75, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 74, "monsterId": 13, "count": 27, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_b"]},
  {"time": 76, "monsterId": 16, "count": 8,  "timeInterval": 0.75, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1"]},
  {"time": 80, "monsterId": 13, "count": 27, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_a"]},
  {"time": 84, "monsterId": 9,  "count": 25, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1", "3_2_3"]}
]
