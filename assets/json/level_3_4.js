[
  {"time": 5, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 4, "path": ["3_4_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 4, "path": ["3_4_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 1, "path": ["3_4_1", "3_4_2", "3_4_3"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 5, "path": ["3_4_a", "3_4_b", "3_4_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 5, "path": ["3_4_1", "3_4_2", "3_4_3"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 6, "path": ["3_4_1", "3_4_2", "3_4_3"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 35, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 1, "path": ["3_4_1", "3_4_2", "3_4_3"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 6, "path": ["3_4_a", "3_4_b", "3_4_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 28, "monsterGrade": 1, "count": 7, "path": ["3_4_1", "3_4_2", "3_4_3"]}
]
